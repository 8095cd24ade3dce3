# Vertical field of ROT002 in a file whose name holds a point within its first six characters
>AZIMUTH   =         0.0
ROT002
TZX
5
0.001    0.9    0.9    0.05  1.0
0.00316  0.8    0.8    0.05  1.0
0.01     0.1    0.05   0.01  1.0
0.0316   0.2    0.1    0.02  1.0
0.1      0.3    0.15   0.03  1.0
TZY
5
0.001    0.9    0.9    0.05  1.0
0.00316  0.8    0.8    0.05  1.0
0.01    -0.1   -0.05   0.01  1.0
0.0316   0.0    0.0    0.02  1.0
0.1      2.5   -0.15   0.03  1.0
