# Vertical field of TFR001 in azimuth 0: errors whose squares fit a real number, but whose
# product in the rotation into the MT azimuth does not
>AZIMUTH   =         0.0
TFR001
TZX
3
0.01     0.1    0.05   0.01  1.0
0.0316   0.2    0.1    1.0E19 1.0
0.1      0.3    0.15   0.03  1.0
TZY
3
0.01    -0.1   -0.05   0.01  1.0
0.0316  -0.2   -0.1    1.0E19 1.0
0.1     -0.3   -0.15   0.03  1.0
