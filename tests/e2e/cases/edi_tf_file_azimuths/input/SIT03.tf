# Vertical field of SIT03, azimuth not recorded
SIT03
TZX
1
1.0   0.20   0.10  0.02  1.0
TZY
1
1.0  -0.20  -0.10  0.02  1.0
