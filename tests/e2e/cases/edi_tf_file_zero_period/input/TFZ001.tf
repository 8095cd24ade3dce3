# Vertical field of TFZ001, in the MT azimuth: a period of 0 in TZX, an error that overflows
# when squared in TZY
>AZIMUTH   =         0.0
TFZ001
TZX
5
0.001    0.9    0.9    0.05  1.0
0        0.8    0.8    0.05  1.0
0.01     0.1    0.05   0.01  1.0
0.0316   0.2    0.1    0.02  1.0
0.1      0.3    0.15   0.03  1.0
TZY
5
0.001    0.9    0.9    0.05  1.0
0.00316  0.8    0.8    0.05  1.0
0.01    -0.1   -0.05   0.01  1.0
0.0316  -0.2   -0.1    1.0E20 1.0
0.1     -0.3   -0.15   0.03  1.0
