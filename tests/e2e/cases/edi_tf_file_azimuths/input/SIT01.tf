# Vertical field of SIT01, azimuth not recorded
SIT01
TZX
2
0.1   0.10   0.05  0.01  1.0
1.0   0.20   0.10  0.02  1.0
TZY
2
0.1  -0.10  -0.05  0.01  1.0
1.0  -0.20  -0.10  0.02  1.0
