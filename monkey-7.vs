# A monkey's run: seed 7, 600 s of play, made by `voltaryx --headless --monkey 600 --seed 7`.
# Replay it with `voltaryx --headless --script monkey-7.vs --seed 7`.
player
start
scroll -1
wait 0.24
key Backspace
wait 0.47
tap 647 191  # object "UI/CustomAdsPanel/1"
wait 0.44
tap 559 346  # object "UI/PlayButton"
wait 0.15
try walk object "ScrapMetal" within 6
wait 0.75
tap 260 459
wait 0.78
key d down
wait 1.32
key d up
wait 0.78
drag -222 -81 26 from 264 95  # object "UI/WalkUI/Joystick"
wait 0.22
app background
wait 4.10
app foreground
drag -199 -211 15 from 200 212  # object "UI/WalkUI/Joystick"
wait 0.67
drag 37 -90 8 from 979 91
wait 0.67
tap 85 639  # object "UI/WalkUI/WalkPauseButton"
wait 0.70
tap 703 328  # object "UI/PausePanel/Card/Restart"
wait 0.68
tap 963 524
wait 0.31
wait 3.49
scroll 2
wait 0.30
ads rewarded-interstitial available
app background
wait 1.09
app foreground
tap 72 627  # object "UI/WalkUI/WalkPauseButton"
wait 0.66
tap 1026 546
wait 0.45
app background
wait 1.29
app foreground
pinch 465 298 18 at 686 409
wait 0.29
tap 582 155  # object "UI/PausePanel/Card/Home"
wait 0.28
tap 840 169  # object "UI/CustomAdsPanel/3"
wait 0.48
tap 626 144  # object "UI/CustomAdsPanel/2"
wait 0.53
restart
drag -214 32 25 from 215 687
wait 0.05
scroll -3
wait 0.38
tap 1037 358  # object "UI/BenchButton"
wait 0.42
tap 49 643  # object "UI/HomeButton"
wait 0.50
tap 1040 263
wait 0.63
wait 2.54
tap 851 190  # object "UI/CustomAdsPanel/5"
wait 0.32
tap 789 161  # object "UI/CustomAdsPanel/6"
wait 0.28
tap 671 411  # object "UI/PlayButton"
wait 0.12
scroll 1
wait 0.14
key q
wait 0.75
tap 662 654
wait 0.21
drag 41 372 34 from 1238 166
wait 0.57
drag 355 140 32 from 868 91  # object "UI/WalkUI/LookArea"
wait 0.23
try walk object "OldCable" within 5
wait 0.77
key Backspace
wait 0.39
try walk object "CrumpledPaper" within 4
wait 0.17
drag 215 287 21 from 83 287  # object "UI/WalkUI/Joystick"
wait 0.59
key Left down
wait 1.05
key Left up
wait 0.29
drag 254 -188 10 from 139 226  # object "UI/WalkUI/Joystick"
wait 0.60
app background
wait 3.61
app foreground
try walk object "Cardboard" within 6
wait 0.15
key Right down
wait 2.50
key Right up
wait 0.64
key a down
wait 0.66
key a up
wait 0.33
drag 68 374 18 from 488 19  # object "UI/WalkUI/LookArea"
wait 0.53
key w down
key a down
wait 0.95
key w up
key a up
wait 0.39
try walk object "ScrapMetal" within 7
wait 0.30
tap 1117 351  # object "UI/WalkUI/CleanButton"
wait 0.36
scroll 1
wait 0.76
key Right down
wait 0.85
key Right up
wait 0.56
drag -272 346 17 from 273 86  # object "UI/WalkUI/Joystick"
wait 0.39
drag -325 364 24 from 676 355  # object "UI/WalkUI/LookArea"
wait 0.63
drag 26 -49 8 from 1067 165  # object "UI/WalkUI/LookArea"
wait 0.53
tap 44 616  # object "UI/WalkUI/WalkPauseButton"
wait 0.78
tap 539 401  # object "UI/PausePanel/Card/Resume"
wait 0.38
tap 60 648  # object "UI/WalkUI/WalkPauseButton"
wait 0.45
tap 631 414  # object "UI/PausePanel/Card/Resume"
wait 0.78
try walk object "SodaCan" within 3
wait 0.52
try walk object "OldCable" within 3
wait 0.26
tap 711 485
wait 0.66
try walk object "SodaCan" within 8
wait 0.48
tap 52 637  # object "UI/WalkUI/WalkPauseButton"
wait 0.47
try walk object "Bottle" within 3
wait 0.27
drag 363 -409 33 from 916 515
wait 0.80
try walk object "Bottle" within 7
wait 0.30
try walk object "SodaCan" within 4
wait 0.08
tap 328 288
wait 0.52
tap 19 517
wait 0.65
key Right down
key a down
wait 0.99
key Right up
key a up
wait 0.13
tap 739 200  # object "UI/PausePanel/Card/Home"
wait 0.74
tap 697 150  # object "UI/CustomAdsPanel/4"
wait 0.55
tap 631 163  # object "UI/CustomAdsPanel/8"
wait 0.35
tap 609 164  # object "UI/CustomAdsPanel/9"
wait 0.26
tap 219 657  # object "UI/ShareButton"
wait 0.20
app background
wait 1.47
app foreground
tap 208 648  # object "UI/ShareButton"
wait 0.37
tap 67 614  # object "UI/SettingsButton"
wait 0.06
pinch 435 167 17 at 909 473
wait 0.69
tap 910 217  # object "UI/SettingsPanel/TermsButton"
wait 0.61
tap 765 191  # object "UI/SettingsPanel/PrivacyButton"
wait 0.57
tap 469 185  # object "UI/SettingsPanel/LikeButton"
wait 0.67
wait 3.74
tap 679 183  # object "UI/SettingsPanel/MoreGamesButton"
wait 0.55
key Backspace
wait 0.06
tap 981 609  # object "UI/SettingsPanel/CloseButton"
wait 0.62
tap 763 167  # object "UI/CustomAdsPanel/7"
wait 0.58
tap 827 164  # object "UI/CustomAdsPanel/11"
wait 0.37
pinch 320 383 17 at 851 406
wait 0.70
drag 603 -285 41 from 341 440
wait 0.20
tap 162 218  # object "BatteryPack/Screw0"
wait 0.25
drag -152 265 17 from 443 199
wait 0.46
drag -215 -153 37 from 392 531
wait 0.53
pinch 364 571 15 at 940 412
wait 0.70
drag 442 310 5 from 729 218  # object "BatteryPack/Screw1"
wait 0.68
app background
wait 4.96
app foreground
tap 281 391  # object "BatteryPack/NewCell0"
wait 0.79
wait 1.01
tap 729 573  # object "BatteryPack/Screw2"
wait 0.19
drag 308 -2 40 from 281 391  # object "BatteryPack/NewCell0"
wait 0.10
drag -367 55 25 from 642 656
wait 0.05
tap 162 573  # object "BatteryPack/Screw3"
wait 0.45
drag 3 -394 6 from 516 395
wait 0.45
tap 79 640  # object "UI/HomeButton"
wait 0.25
tap 658 161  # object "UI/CustomAdsPanel/10"
wait 0.59
tap 623 147  # object "UI/CustomAdsPanel/13"
wait 0.19
tap 647 157  # object "UI/CustomAdsPanel/14"
wait 0.74
tap 465 711
wait 0.76
key Shift
wait 0.20
tap 474 174  # object "UI/CustomAdsPanel/0"
wait 0.66
tap 479 141  # object "UI/CustomAdsPanel/16"
wait 0.38
tap 967 428
wait 0.62
tap 807 121  # object "UI/CustomAdsPanel/12"
wait 0.72
tap 848 220  # object "UI/CustomAdsPanel/18"
wait 0.20
tap 782 98  # object "UI/CustomAdsPanel/19"
wait 0.24
tap 851 165  # object "UI/CustomAdsPanel/20"
wait 0.74
tap 818 184  # object "UI/CustomAdsPanel/21"
wait 0.40
tap 842 190  # object "UI/CustomAdsPanel/22"
wait 0.07
pinch 273 93 17 at 365 373
wait 0.76
app background
wait 0.06
app foreground
tap 1159 513
wait 0.60
tap 205 653  # object "UI/ShareButton"
wait 0.07
scroll 3
wait 0.12
tap 654 133  # object "UI/CustomAdsPanel/15"
wait 0.71
tap 639 154  # object "UI/CustomAdsPanel/24"
wait 0.65
scroll -2
wait 0.06
wait 2.69
tap 593 669
wait 0.06
tap 489 193  # object "UI/CustomAdsPanel/17"
wait 0.76
tap 425 187  # object "UI/CustomAdsPanel/26"
wait 0.40
key Tab
wait 0.08
key Backspace
wait 0.12
tap 652 139
wait 0.38
tap 103 643  # object "UI/SettingsButton"
wait 0.58
tap 330 261  # object "UI/SettingsPanel/RateButton"
wait 0.77
tap 991 591  # object "UI/SettingsPanel/CloseButton"
wait 0.17
wait 1.53
tap 217 667  # object "UI/ShareButton"
wait 0.76
tap 767 171  # object "UI/CustomAdsPanel/23"
wait 0.72
tap 806 169  # object "UI/CustomAdsPanel/3"
wait 0.28
tap 402 684
wait 0.67
tap 95 673  # object "UI/SettingsButton"
wait 0.10
drag -204 204 29 from 205 343
wait 0.12
scroll -2
wait 0.66
tap 752 147  # object "UI/SettingsPanel/PrivacyButton"
wait 0.14
key q
wait 0.79
tap 492 217  # object "UI/SettingsPanel/LikeButton"
wait 0.41
tap 976 606  # object "UI/SettingsPanel/CloseButton"
wait 0.53
tap 97 629  # object "UI/SettingsButton"
wait 0.79
tap 862 228  # object "UI/SettingsPanel/TermsButton"
wait 0.80
tap 928 146  # object "UI/SettingsPanel/TermsButton"
wait 0.39
tap 995 616  # object "UI/SettingsPanel/CloseButton"
wait 0.78
tap 838 169  # object "UI/CustomAdsPanel/2"
wait 0.11
tap 790 120  # object "UI/CustomAdsPanel/5"
wait 0.36
tap 837 144  # object "UI/CustomAdsPanel/6"
wait 0.31
tap 625 189  # object "UI/CustomAdsPanel/1"
wait 0.64
tap 672 180  # object "UI/CustomAdsPanel/8"
wait 0.67
drag -570 100 2 from 1122 287
wait 0.49
tap 452 103  # object "UI/CustomAdsPanel/27"
wait 0.67
scroll -2
wait 0.13
tap 819 174  # object "UI/CustomAdsPanel/4"
wait 0.41
tap 825 136  # object "UI/CustomAdsPanel/11"
wait 0.52
key e
wait 0.71
tap 439 197  # object "UI/CustomAdsPanel/7"
wait 0.07
tap 447 144  # object "UI/CustomAdsPanel/13"
wait 0.57
tap 655 181  # object "UI/CustomAdsPanel/9"
wait 0.49
wait 1.66
app background
wait 3.83
app foreground
tap 791 130  # object "UI/CustomAdsPanel/10"
wait 0.17
tap 397 222  # object "UI/CustomAdsPanel/14"
wait 0.16
tap 487 153  # object "UI/CustomAdsPanel/12"
wait 0.46
tap 55 625  # object "UI/SettingsButton"
wait 0.42
ads reward not-earned
tap 660 339  # object "UI/SettingsPanel/MoreGamesButton"
wait 0.17
tap 593 455  # object "UI/SettingsPanel/MusicSliderRow/MusicSlider"
wait 0.33
tap 333 205  # object "UI/SettingsPanel/RateButton"
wait 0.25
drag -31 75 17 from 719 234
wait 0.16
key q
wait 0.09
tap 346 188  # object "UI/SettingsPanel/RateButton"
wait 0.15
tap 917 200  # object "UI/SettingsPanel/TermsButton"
wait 0.43
scroll -1
wait 0.67
share result shared
tap 974 603  # object "UI/SettingsPanel/CloseButton"
wait 0.39
tap 485 191  # object "UI/CustomAdsPanel/18"
wait 0.79
tap 478 189  # object "UI/CustomAdsPanel/19"
wait 0.51
tap 461 181  # object "UI/CustomAdsPanel/20"
wait 0.56
tap 465 184  # object "UI/CustomAdsPanel/21"
wait 0.72
tap 436 98  # object "UI/CustomAdsPanel/22"
wait 0.68
tap 487 147  # object "UI/CustomAdsPanel/15"
wait 0.67
tap 434 154  # object "UI/CustomAdsPanel/24"
wait 0.07
tap 447 189  # object "UI/CustomAdsPanel/17"
wait 0.39
tap 202 657  # object "UI/ShareButton"
wait 0.18
tap 488 149  # object "UI/CustomAdsPanel/26"
wait 0.77
tap 632 360
wait 0.74
key Right down
wait 0.88
key Right up
wait 0.63
tap 71 676  # object "UI/WalkUI/WalkPauseButton"
wait 0.24
tap 91 652  # object "UI/WalkUI/WalkPauseButton"
wait 0.09
tap 484 398
wait 0.74
tap 59 676  # object "UI/WalkUI/WalkPauseButton"
wait 0.24
try walk object "PizzaBox" within 9
wait 0.68
try walk object "ScrapMetal" within 10
wait 0.41
tap 4 661
wait 0.07
wait 3.33
scroll -2
wait 0.07
try walk object "PizzaBox" within 5
wait 0.31
try walk object "Bottle" within 6
wait 0.13
key Right down
wait 0.96
key Right up
wait 0.22
tap 1204 222
wait 0.80
wait 3.46
try walk object "SodaCan" within 7
wait 0.77
tap 585 444  # object "UI/PausePanel/Card/Resume"
wait 0.54
try walk object "SodaCan" within 6
wait 0.52
tap 1171 319  # object "UI/WalkUI/CleanButton"
wait 0.78
try walk object "ScrapMetal" within 3
wait 0.67
key w down
key Left down
wait 1.97
key w up
key Left up
wait 0.72
key Right down
wait 1.07
key Right up
wait 0.36
drag -94 -151 13 from 988 167  # object "UI/WalkUI/LookArea"
wait 0.73
app background
wait 1.62
app foreground
tap 105 613  # object "UI/WalkUI/WalkPauseButton"
wait 0.75
drag 16 18 30 from 547 277
wait 0.06
key Up down
wait 2.01
key Up up
wait 0.08
drag -328 238 19 from 329 481
wait 0.18
key Down down
wait 1.86
key Down up
wait 0.23
drag 275 406 41 from 939 82  # object "UI/WalkUI/LookArea"
wait 0.32
wait 1.82
key d down
wait 1.83
key d up
wait 0.06
tap 60 668  # object "UI/WalkUI/WalkPauseButton"
wait 0.58
scroll 2
wait 0.32
tap 641 288  # object "UI/PausePanel/Card/Restart"
wait 0.43
drag -361 -126 5 from 616 476
wait 0.65
tap 118 226
wait 0.41
key Up down
wait 1.78
key Up up
wait 0.49
drag 93 -2 8 from 26 3  # object "UI/WalkUI/LookArea"
wait 0.50
pinch 148 400 9 at 904 465
wait 0.72
try walk object "BatteryBench" within 10
wait 0.61
tap 1065 216  # object "UI/WalkUI/BenchPrompt"
wait 0.16
tap 162 218  # object "BatteryPack/Screw0"
wait 0.45
ads rewarded-interstitial available
pinch 348 508 17 at 766 386
wait 0.34
drag -234 468 33 from 729 218  # object "BatteryPack/Screw1"
wait 0.31
tap 281 391  # object "BatteryPack/NewCell0"
wait 0.25
drag 138 313 21 from 281 391  # object "BatteryPack/NewCell0"
wait 0.72
drag -415 -149 24 from 1180 294
wait 0.33
drag -414 146 8 from 729 573  # object "BatteryPack/Screw2"
wait 0.22
scroll 2
wait 0.53
scroll -1
wait 0.46
wait 2.09
app background
wait 2.92
app foreground
wait 2.97
tap 255 669
wait 0.71
drag 36 -8 3 from 281 391  # object "BatteryPack/NewCell0"
wait 0.17
tap 162 573  # object "BatteryPack/Screw3"
wait 0.54
tap 281 391  # object "BatteryPack/NewCell0"
wait 0.42
wait 3.79
wait 3.65
tap 1147 85
wait 0.64
tap 449 395  # object "BatteryPack/Cover"
wait 0.33
drag 5 -35 24 from 59 530
wait 0.13
key Backspace
wait 0.26
tap 281 391  # object "BatteryPack/OldCell0"
wait 0.50
wait 2.61
wait 0.93
scroll 1
wait 0.09
key Shift
wait 0.73
tap 281 391  # object "BatteryPack/NewCell0"
wait 0.55
tap 856 631
wait 0.41
drag 182 198 4 from 281 391  # object "BatteryPack/NewCell0"
wait 0.63
tap 281 391  # object "BatteryPack/NewCell0"
wait 0.70
drag 434 -320 34 from 652 501
wait 0.35
wait 1.64
tap 281 391  # object "BatteryPack/NewCell0"
wait 0.09
tap 281 391  # object "BatteryPack/NewCell0"
wait 0.51
scroll 1
wait 0.78
wait 3.38
tap 281 391  # object "BatteryPack/NewCell0"
wait 0.09
app background
wait 2.86
app foreground
tap 281 391  # object "BatteryPack/NewCell0"
wait 0.61
drag 48 53 30 from 281 391  # object "BatteryPack/NewCell0"
wait 0.70
wait 1.83
tap 75 645  # object "UI/HomeButton"
wait 0.50
key Right down
wait 0.73
key Right up
wait 0.68
ads rewarded-video unavailable
key d down
key s down
wait 1.38
key d up
key s up
wait 0.75
tap 77 643  # object "UI/WalkUI/WalkPauseButton"
wait 0.58
ads rewarded-video available
key Backspace
wait 0.45
tap 972 678
wait 0.36
try walk object "OldCable" within 8
wait 0.27
key w down
wait 2.01
key w up
wait 0.08
wait 2.67
key Right down
wait 2.00
key Right up
wait 0.71
key Right down
wait 1.36
key Right up
wait 0.36
key w down
wait 0.54
key w up
wait 0.37
wait 0.96
try walk object "CrumpledPaper" within 5
wait 0.05
tap 589 390  # object "UI/PausePanel/Card/Resume"
wait 0.26
key Backspace
wait 0.15
tap 89 641  # object "UI/WalkUI/WalkPauseButton"
wait 0.63
key s down
key Down down
wait 0.44
key s up
key Down up
wait 0.69
try walk object "CrumpledPaper" within 6
wait 0.22
tap 685 413  # object "UI/PausePanel/Card/Resume"
wait 0.09
wait 3.86
drag -173 -255 3 from 230 256  # object "UI/WalkUI/Joystick"
wait 0.30
try walk object "PizzaBox" within 9
wait 0.40
try walk object "Cardboard" within 3
wait 0.31
pinch 487 163 3 at 419 250
wait 0.16
tap 60 637  # object "UI/WalkUI/WalkPauseButton"
wait 0.32
tap 574 446  # object "UI/PausePanel/Card/Resume"
wait 0.45
tap 32 640  # object "UI/WalkUI/WalkPauseButton"
wait 0.47
key Down down
key Left down
wait 2.21
key Down up
key Left up
wait 0.68
try walk object "OldCable" within 9
wait 0.07
restart
tap 584 106  # object "UI/CustomAdsPanel/16"
wait 0.25
tap 101 642  # object "UI/SettingsButton"
wait 0.30
tap 986 360  # object "UI/SettingsPanel/CloseButton"
wait 0.49
key Backspace
wait 0.72
tap 795 168  # object "UI/SettingsPanel/PrivacyButton"
wait 0.38
tap 1100 185
wait 0.35
key Backspace
wait 0.67
tap 333 166  # object "UI/SettingsPanel/RateButton"
wait 0.76
tap 780 490  # object "UI/SettingsPanel/MusicSliderRow/MusicSlider"
wait 0.23
app background
wait 2.28
app foreground
tap 991 600  # object "UI/SettingsPanel/CloseButton"
wait 0.57
app background
wait 1.15
app foreground
tap 458 153  # object "UI/CustomAdsPanel/0"
wait 0.67
key Tab
wait 0.22
tap 614 151  # object "UI/CustomAdsPanel/23"
wait 0.16
tap 624 151  # object "UI/CustomAdsPanel/2"
wait 0.50
pinch 470 529 3 at 474 273
wait 0.57
wait 1.66
tap 198 628  # object "UI/ShareButton"
wait 0.45
wait 1.59
tap 626 148  # object "UI/CustomAdsPanel/5"
wait 0.31
tap 652 169  # object "UI/CustomAdsPanel/6"
wait 0.36
tap 195 629  # object "UI/ShareButton"
wait 0.62
tap 94 657  # object "UI/SettingsButton"
wait 0.15
drag 576 -117 20 from 20 118
wait 0.75
tap 900 227  # object "UI/SettingsPanel/TermsButton"
wait 0.36
tap 990 604  # object "UI/SettingsPanel/CloseButton"
wait 0.20
drag -440 48 21 from 991 619
wait 0.29
tap 1188 381
wait 0.36
tap 162 218  # object "BatteryPack/Screw0"
wait 0.33
app background
wait 1.50
app foreground
tap 281 391  # object "BatteryPack/NewCell0"
wait 0.10
wait 1.71
tap 729 218  # object "BatteryPack/Screw1"
wait 0.49
tap 446 57
wait 0.65
wait 0.38
drag 85 146 12 from 729 573  # object "BatteryPack/Screw2"
wait 0.78
drag 77 127 38 from 281 391  # object "BatteryPack/NewCell0"
wait 0.27
tap 281 391  # object "BatteryPack/NewCell0"
wait 0.50
pinch 126 71 19 at 682 260
wait 0.08
drag 68 -58 18 from 281 391  # object "BatteryPack/NewCell0"
wait 0.20
drag 189 -238 18 from 281 391  # object "BatteryPack/NewCell0"
wait 0.68
wait 1.01
app background
wait 2.39
app foreground
app background
wait 1.52
app foreground
drag 565 -178 20 from 162 573  # object "BatteryPack/Screw3"
wait 0.71
tap 941 701
wait 0.11
drag 173 324 38 from 449 395  # object "BatteryPack/Cover"
wait 0.23
tap 79 664  # object "UI/HomeButton"
wait 0.18
tap 1033 548
wait 0.27
tap 612 168  # object "UI/CustomAdsPanel/3"
wait 0.27
tap 585 195  # object "UI/CustomAdsPanel/8"
wait 0.15
tap 618 140  # object "UI/CustomAdsPanel/27"
wait 0.52
tap 595 155  # object "UI/CustomAdsPanel/4"
wait 0.72
tap 65 617  # object "UI/SettingsButton"
wait 0.36
tap 1008 372  # object "UI/SettingsPanel/CloseButton"
wait 0.08
tap 971 435  # object "UI/SettingsPanel/CloseButton"
wait 0.28
drag 47 88 20 from 1196 631
wait 0.44
wait 0.21
tap 1248 407  # object "UI/BenchButton"
wait 0.23
drag -248 11 15 from 539 487
wait 0.54
app background
wait 2.48
app foreground
scroll -1
wait 0.46
drag 349 -13 9 from 162 218  # object "BatteryPack/Screw0"
wait 0.76
pinch 490 69 16 at 672 476
wait 0.10
pinch 411 323 11 at 495 420
wait 0.68
drag -280 -390 15 from 281 391  # object "BatteryPack/NewCell0"
wait 0.61
tap 729 218  # object "BatteryPack/Screw1"
wait 0.47
pinch 427 302 12 at 439 266
wait 0.48
ads rewarded-interstitial available
tap 283 170
wait 0.54
drag -309 -63 41 from 758 388
wait 0.17
tap 281 391  # object "BatteryPack/NewCell0"
wait 0.70
tap 729 573  # object "BatteryPack/Screw2"
wait 0.49
app background
wait 3.21
app foreground
tap 281 391  # object "BatteryPack/NewCell0"
wait 0.53
scroll -1
wait 0.63
tap 162 166
wait 0.67
tap 162 573  # object "BatteryPack/Screw3"
wait 0.41
key Space
wait 0.26
drag -29 328 24 from 281 391  # object "BatteryPack/NewCell0"
wait 0.08
drag -493 353 23 from 664 26
wait 0.25
tap 449 395  # object "BatteryPack/Cover"
wait 0.10
tap 1090 644
wait 0.30
tap 281 391  # object "BatteryPack/NewCell0"
wait 0.14
key Space
wait 0.30
drag 54 78 30 from 914 115
wait 0.74
tap 281 391  # object "BatteryPack/OldCell0"
wait 0.80
tap 281 391  # object "BatteryPack/NewCell0"
wait 0.74
drag 21 152 21 from 281 391  # object "BatteryPack/NewCell0"
wait 0.38
drag 229 -26 23 from 281 391  # object "BatteryPack/NewCell0"
wait 0.39
tap 281 391  # object "BatteryPack/NewCell0"
wait 0.50
tap 281 391  # object "BatteryPack/NewCell0"
wait 0.37
tap 208 400
wait 0.41
wait 2.83
drag 359 -354 41 from 281 391  # object "BatteryPack/NewCell0"
wait 0.32
drag 259 328 35 from 281 391  # object "BatteryPack/NewCell0"
wait 0.78
tap 353 113
wait 0.22
app background
wait 2.88
app foreground
tap 281 391  # object "BatteryPack/NewCell0"
wait 0.49
tap 281 391  # object "BatteryPack/NewCell0"
wait 0.50
tap 131 669
wait 0.79
scroll 3
wait 0.56
pinch 593 278 16 at 369 287
wait 0.24
tap 567 571
wait 0.60
tap 193 283
wait 0.38
drag 26 24 41 from 281 391  # object "BatteryPack/NewCell0"
wait 0.35
tap 1039 657
wait 0.68
drag -81 26 35 from 281 391  # object "BatteryPack/NewCell0"
wait 0.15
drag 8 -165 34 from 832 166
wait 0.41
tap 281 391  # object "BatteryPack/NewCell0"
wait 0.62
drag -213 -285 19 from 281 391  # object "BatteryPack/NewCell0"
wait 0.57
tap 75 645  # object "UI/HomeButton"
wait 0.50
tap 451 189  # object "UI/CustomAdsPanel/25"
wait 0.29
tap 461 102  # object "UI/CustomAdsPanel/7"
wait 0.54
tap 431 166  # object "UI/CustomAdsPanel/13"
wait 0.21
tap 698 123
wait 0.30
tap 672 150  # object "UI/CustomAdsPanel/10"
wait 0.32
tap 585 117  # object "UI/CustomAdsPanel/14"
wait 0.77
tap 661 163  # object "UI/CustomAdsPanel/12"
wait 0.50
tap 482 169  # object "UI/CustomAdsPanel/9"
wait 0.14
tap 821 151  # object "UI/CustomAdsPanel/11"
wait 0.80
tap 843 195  # object "UI/CustomAdsPanel/20"
wait 0.48
tap 867 221  # object "UI/CustomAdsPanel/21"
wait 0.15
tap 181 621  # object "UI/ShareButton"
wait 0.56
tap 238 644  # object "UI/ShareButton"
wait 0.48
wait 0.28
tap 185 663  # object "UI/ShareButton"
wait 0.66
scroll 3
wait 0.12
pinch 225 89 11 at 894 455
wait 0.58
tap 16 24
wait 0.61
drag 68 -268 24 from 14 269
wait 0.13
tap 69 640  # object "UI/SettingsButton"
wait 0.45
tap 682 337  # object "UI/SettingsPanel/MoreGamesButton"
wait 0.55
tap 656 187  # object "UI/SettingsPanel/MoreGamesButton"
wait 0.42
drag 37 -64 40 from 1242 65
wait 0.69
tap 1016 580  # object "UI/SettingsPanel/CloseButton"
wait 0.35
tap 106 647  # object "UI/SettingsButton"
wait 0.52
tap 403 190
wait 0.12
tap 36 371
wait 0.19
tap 899 195  # object "UI/SettingsPanel/TermsButton"
wait 0.18
tap 751 216  # object "UI/SettingsPanel/PrivacyButton"
wait 0.51
tap 343 189  # object "UI/SettingsPanel/RateButton"
wait 0.65
wait 2.01
tap 532 114  # object "UI/SettingsPanel/LikeButton"
wait 0.65
tap 926 205  # object "UI/SettingsPanel/TermsButton"
wait 0.59
tap 481 201  # object "UI/SettingsPanel/LikeButton"
wait 0.53
key Tab
wait 0.55
share result shared
tap 946 198  # object "UI/SettingsPanel/TermsButton"
wait 0.32
share result undetermined
tap 638 193  # object "UI/SettingsPanel/MoreGamesButton"
wait 0.33
tap 490 145  # object "UI/SettingsPanel/LikeButton"
wait 0.66
tap 643 156  # object "UI/SettingsPanel/MoreGamesButton"
wait 0.45
tap 706 391  # object "UI/SettingsPanel/SoundSliderRow/SoundSlider"
wait 0.16
wait 2.59
wait 2.85
tap 489 260
wait 0.63
drag -430 0 18 from 815 362  # object "UI/SettingsPanel/SoundSliderRow/SoundSlider"
wait 0.52
scroll 3
wait 0.71
key p
wait 0.25
scroll -2
wait 0.47
tap 526 206  # object "UI/SettingsPanel/LikeButton"
wait 0.35
drag -58 237 23 from 207 32
wait 0.52
tap 751 159  # object "UI/SettingsPanel/PrivacyButton"
wait 0.31
tap 353 62
wait 0.16
scroll -1
wait 0.43
tap 637 160  # object "UI/SettingsPanel/MoreGamesButton"
wait 0.38
tap 724 115  # object "UI/SettingsPanel/PrivacyButton"
wait 0.35
tap 386 175  # object "UI/SettingsPanel/RateButton"
wait 0.33
tap 372 213  # object "UI/SettingsPanel/RateButton"
wait 0.12
tap 361 221  # object "UI/SettingsPanel/RateButton"
wait 0.80
wait 0.12
tap 480 212  # object "UI/SettingsPanel/LikeButton"
wait 0.48
key e
wait 0.39
tap 639 191  # object "UI/SettingsPanel/MoreGamesButton"
wait 0.77
tap 638 160  # object "UI/SettingsPanel/MoreGamesButton"
wait 0.76
tap 351 189  # object "UI/SettingsPanel/RateButton"
wait 0.73
tap 764 201  # object "UI/SettingsPanel/PrivacyButton"
wait 0.79
tap 920 246  # object "UI/SettingsPanel/TermsButton"
wait 0.49
wait 0.73
pinch 556 457 12 at 700 325
wait 0.76
tap 795 196  # object "UI/SettingsPanel/PrivacyButton"
wait 0.14
tap 815 122  # object "UI/SettingsPanel/PrivacyButton"
wait 0.11
tap 496 157  # object "UI/SettingsPanel/LikeButton"
wait 0.67
tap 665 160  # object "UI/SettingsPanel/MoreGamesButton"
wait 0.27
tap 475 158  # object "UI/SettingsPanel/LikeButton"
wait 0.16
tap 660 160  # object "UI/SettingsPanel/MoreGamesButton"
wait 0.40
tap 727 136  # object "UI/SettingsPanel/PrivacyButton"
wait 0.67
scroll 2
wait 0.14
pinch 88 149 3 at 719 438
wait 0.53
tap 909 173  # object "UI/SettingsPanel/TermsButton"
wait 0.16
drag -38 40 41 from 330 471
wait 0.39
tap 349 205  # object "UI/SettingsPanel/RateButton"
wait 0.33
tap 618 149  # object "UI/SettingsPanel/MoreGamesButton"
wait 0.18
tap 767 215  # object "UI/SettingsPanel/PrivacyButton"
wait 0.24
pinch 75 192 9 at 733 384
wait 0.24
drag -67 -61 34 from 573 667
wait 0.45
drag 60 0 4 from 741 498  # object "UI/SettingsPanel/MusicSliderRow/MusicSlider"
wait 0.45
key Return
wait 0.39
drag 47 19 39 from 1232 179
wait 0.74
drag 83 -83 36 from 923 449
wait 0.24
tap 365 151  # object "UI/SettingsPanel/RateButton"
wait 0.42
tap 669 199  # object "UI/SettingsPanel/MoreGamesButton"
wait 0.15
scroll 3
wait 0.07
tap 902 223  # object "UI/SettingsPanel/TermsButton"
wait 0.56
restart
tap 604 180  # object "UI/CustomAdsPanel/19"
wait 0.56
tap 626 143  # object "UI/CustomAdsPanel/15"
wait 0.55
tap 701 151  # object "UI/CustomAdsPanel/24"
wait 0.71
tap 808 182  # object "UI/CustomAdsPanel/22"
wait 0.75
scroll -3
wait 0.49
tap 82 648  # object "UI/SettingsButton"
wait 0.73
tap 536 207  # object "UI/SettingsPanel/LikeButton"
wait 0.30
tap 749 247  # object "UI/SettingsPanel/PrivacyButton"
wait 0.61
scroll -1
wait 0.64
tap 341 672
wait 0.72
pinch 424 74 2 at 824 499
wait 0.34
tap 915 217  # object "UI/SettingsPanel/TermsButton"
wait 0.22
tap 642 167  # object "UI/SettingsPanel/MoreGamesButton"
wait 0.33
drag 311 0 18 from 541 349  # object "UI/SettingsPanel/SoundSliderRow/SoundSlider"
wait 0.67
drag -272 -183 6 from 703 394
wait 0.76
tap 532 186  # object "UI/SettingsPanel/LikeButton"
wait 0.57
tap 357 174  # object "UI/SettingsPanel/RateButton"
wait 0.09
tap 528 172  # object "UI/SettingsPanel/LikeButton"
wait 0.47
tap 9 92
wait 0.58
restart
tap 622 169  # object "UI/CustomAdsPanel/17"
wait 0.06
tap 697 131  # object "UI/CustomAdsPanel/16"
wait 0.34
tap 58 660  # object "UI/SettingsButton"
wait 0.17
scroll -3
wait 0.59
tap 631 368  # object "UI/SettingsPanel/SoundSliderRow/SoundSlider"
wait 0.26
tap 483 177  # object "UI/SettingsPanel/LikeButton"
wait 0.78
tap 771 153  # object "UI/SettingsPanel/PrivacyButton"
wait 0.80
tap 376 172  # object "UI/SettingsPanel/RateButton"
wait 0.66
tap 360 151  # object "UI/SettingsPanel/RateButton"
wait 0.16
scroll -1
wait 0.35
tap 371 158  # object "UI/SettingsPanel/RateButton"
wait 0.12
wait 1.63
tap 314 205  # object "UI/SettingsPanel/RateButton"
wait 0.78
ads rewarded-interstitial available
tap 921 161  # object "UI/SettingsPanel/TermsButton"
wait 0.50
scroll 2
wait 0.27
tap 517 158  # object "UI/SettingsPanel/LikeButton"
wait 0.39
tap 778 241  # object "UI/SettingsPanel/PrivacyButton"
wait 0.77
app background
wait 1.51
app foreground
drag 196 368 22 from 181 217
wait 0.32
tap 941 191  # object "UI/SettingsPanel/TermsButton"
wait 0.46
drag -103 352 23 from 104 44
wait 0.09
tap 361 216  # object "UI/SettingsPanel/RateButton"
wait 0.63
key e
wait 0.34
tap 597 483
wait 0.05
tap 471 214  # object "UI/SettingsPanel/LikeButton"
wait 0.42
key Escape
wait 0.74
tap 967 585  # object "UI/SettingsPanel/CloseButton"
wait 0.42
tap 787 131  # object "UI/CustomAdsPanel/26"
wait 0.15
tap 842 212  # object "UI/CustomAdsPanel/23"
wait 0.16
drag -61 2 34 from 390 713
wait 0.28
tap 183 666  # object "UI/ShareButton"
wait 0.42
tap 633 381  # object "UI/PlayButton"
wait 0.55
try walk object "CrumpledPaper" within 9
wait 0.66
try walk object "ScrapMetal" within 9
wait 0.33
try walk object "SodaCan" within 8
wait 0.39
key Right down
wait 0.59
key Right up
wait 0.25
try walk object "OldCable" within 3
wait 0.28
tap 1182 329  # object "UI/WalkUI/CleanButton"
wait 0.69
drag -50 27 9 from 669 278
wait 0.35
try walk object "SodaCan" within 5
wait 0.21
tap 1140 341  # object "UI/WalkUI/CleanButton"
wait 0.22
tap 85 652  # object "UI/WalkUI/WalkPauseButton"
wait 0.21
tap 717 397  # object "UI/PausePanel/Card/Resume"
wait 0.13
tap 100 661  # object "UI/WalkUI/WalkPauseButton"
wait 0.41
drag 378 -91 39 from 901 687
wait 0.46
wait 0.18
key Up down
wait 0.90
key Up up
wait 0.24
tap 934 213
wait 0.75
key d down
key w down
wait 1.88
key d up
key w up
wait 0.39
key Up down
wait 1.99
key Up up
wait 0.59
key Left down
wait 0.54
key Left up
wait 0.50
tap 963 328
wait 0.24
pinch 129 251 21 at 843 269
wait 0.58
try walk object "SodaCan" within 10
wait 0.73
drag 371 -91 36 from 487 189
wait 0.34
scroll 1
wait 0.17
try walk object "ScrapMetal" within 7
wait 0.75
tap 1155 311  # object "UI/WalkUI/CleanButton"
wait 0.53
drag -155 320 5 from 156 148  # object "UI/WalkUI/Joystick"
wait 0.23
tap 82 676  # object "UI/WalkUI/WalkPauseButton"
wait 0.46
tap 654 452  # object "UI/PausePanel/Card/Resume"
wait 0.20
tap 56 667  # object "UI/WalkUI/WalkPauseButton"
wait 0.47
tap 508 359
wait 0.20
wait 3.35
tap 64 650  # object "UI/WalkUI/WalkPauseButton"
wait 0.75
tap 675 448  # object "UI/PausePanel/Card/Resume"
wait 0.71
pinch 188 579 12 at 747 229
wait 0.71
tap 59 631  # object "UI/WalkUI/WalkPauseButton"
wait 0.30
drag -410 82 38 from 629 637
wait 0.21
key a down
wait 0.35
key a up
wait 0.37
key Up down
wait 1.96
key Up up
wait 0.69
try walk object "ScrapMetal" within 7
wait 0.79
drag 292 -44 19 from 269 392
wait 0.72
key s down
wait 1.13
key s up
wait 0.66
try walk object "OldCable" within 4
wait 0.49
tap 80 526
wait 0.68
key w down
key a down
wait 2.22
key w up
key a up
wait 0.21
wait 0.72
tap 846 325
wait 0.44
wait 0.62
key d down
wait 0.96
key d up
wait 0.63
app background
wait 2.57
app foreground
wait 0.44
drag -46 -489 7 from 47 490
wait 0.25
tap 365 176
wait 0.75
key w down
wait 1.93
key w up
wait 0.59
scroll -1
wait 0.53
wait 0.89
key d down
wait 2.30
key d up
wait 0.06
wait 2.34
try walk object "OldCable" within 9
wait 0.51
tap 576 408  # object "UI/PausePanel/Card/Resume"
wait 0.68
drag -41 -409 32 from 919 511  # object "UI/WalkUI/LookArea"
wait 0.09
try walk object "Bottle" within 9
wait 0.20
drag -38 -117 36 from 175 169  # object "UI/WalkUI/Joystick"
wait 0.80
try walk object "CrumpledPaper" within 7
wait 0.51
tap 1157 352  # object "UI/WalkUI/CleanButton"
wait 0.67
tap 24 670  # object "UI/WalkUI/WalkPauseButton"
wait 0.12
tap 1240 519
wait 0.16
tap 1106 59
wait 0.63
ads reward not-earned
drag -344 142 20 from 987 18
wait 0.10
wait 1.32
ads reward earned
tap 692 439  # object "UI/PausePanel/Card/Resume"
wait 0.52
scroll 1
wait 0.74
app background
wait 4.94
app foreground
tap 44 650  # object "UI/WalkUI/WalkPauseButton"
wait 0.75
tap 576 407  # object "UI/PausePanel/Card/Resume"
wait 0.53
tap 81 639  # object "UI/WalkUI/WalkPauseButton"
wait 0.67
tap 757 478  # object "UI/PausePanel/Card/Resume"
wait 0.58
drag 255 44 15 from 812 340  # object "UI/WalkUI/LookArea"
wait 0.40
drag 440 87 27 from 839 632  # object "UI/WalkUI/LookArea"
wait 0.17
app background
wait 1.02
app foreground
tap 1098 631
wait 0.05
scroll 2
wait 0.06
drag 265 209 25 from 627 510  # object "UI/WalkUI/LookArea"
wait 0.12
pinch 357 531 8 at 488 288
wait 0.16
key w down
wait 0.14
key w up
wait 0.78
key a down
wait 1.57
key a up
wait 0.72
tap 1166 473
wait 0.59
pinch 125 85 13 at 834 215
wait 0.68
drag -233 321 18 from 1247 30  # object "UI/WalkUI/LookArea"
wait 0.09
try walk object "OldCable" within 5
wait 0.13
tap 1140 370  # object "UI/WalkUI/CleanButton"
wait 0.14
drag -35 -29 40 from 653 30  # object "UI/WalkUI/LookArea"
wait 0.16
tap 43 657  # object "UI/WalkUI/WalkPauseButton"
wait 0.56
tap 647 438  # object "UI/PausePanel/Card/Resume"
wait 0.14
tap 91 633  # object "UI/WalkUI/WalkPauseButton"
wait 0.09
try walk object "Bottle" within 4
wait 0.36
key Space
wait 0.25
try walk object "ScrapMetal" within 8
wait 0.55
tap 1193 486
wait 0.35
wait 2.43
try walk object "Cardboard" within 7
wait 0.23
key s down
wait 1.83
key s up
wait 0.80
tap 676 454  # object "UI/PausePanel/Card/Resume"
wait 0.23
try walk object "ScrapMetal" within 4
wait 0.17
app background
wait 4.45
app foreground
tap 1088 597
wait 0.77
tap 150 247
wait 0.29
drag -333 137 16 from 921 493  # object "UI/WalkUI/LookArea"
wait 0.36
key Right down
key a down
wait 1.20
key Right up
key a up
wait 0.12
drag 306 -104 2 from 123 105  # object "UI/WalkUI/Joystick"
wait 0.13
wait 3.44
wait 2.96
pinch 446 289 7 at 439 459
wait 0.33
app background
wait 3.73
app foreground
drag -11 14 23 from 108 254  # object "UI/WalkUI/Joystick"
wait 0.10
wait 2.59
key w down
wait 2.31
key w up
wait 0.54
tap 397 94
wait 0.20
drag -105 113 4 from 292 493
wait 0.27
tap 73 665  # object "UI/WalkUI/WalkPauseButton"
wait 0.17
key a down
wait 1.31
key a up
wait 0.56
tap 588 421  # object "UI/PausePanel/Card/Resume"
wait 0.18
try walk object "PizzaBox" within 5
wait 0.63
tap 1101 323  # object "UI/WalkUI/CleanButton"
wait 0.14
key Tab
wait 0.13
wait 3.25
try walk object "SodaCan" within 9
wait 0.32
tap 1105 352  # object "UI/WalkUI/CleanButton"
wait 0.55
pinch 218 43 9 at 533 492
wait 0.69
tap 961 395
wait 0.73
tap 131 395
wait 0.51
wait 2.22
drag 11 -545 33 from 97 546
wait 0.65
try walk object "ScrapMetal" within 10
wait 0.45
try walk object "Bin" within 3
wait 0.31
try walk object "Bottle" within 5
wait 0.60
key Space
wait 0.62
key Up down
wait 1.83
key Up up
wait 0.44
drag 35 -62 25 from 1244 63  # object "UI/WalkUI/LookArea"
wait 0.58
wait 3.19
try walk object "ScrapMetal" within 3
wait 0.46
tap 1128 371  # object "UI/WalkUI/CleanButton"
wait 0.61
tap 93 624  # object "UI/WalkUI/WalkPauseButton"
wait 0.48
tap 649 279  # object "UI/PausePanel/Card/Restart"
wait 0.45
try walk object "PizzaBox" within 6
wait 0.53
key s down
key Left down
wait 0.89
key s up
key Left up
wait 0.26
ads reward earned
scroll 3
wait 0.45
drag 439 -471 40 from 670 535
wait 0.48
drag 222 -71 19 from 255 189  # object "UI/WalkUI/Joystick"
wait 0.44
tap 52 637  # object "UI/WalkUI/WalkPauseButton"
wait 0.30
tap 572 398  # object "UI/PausePanel/Card/Resume"
wait 0.78
drag 126 182 34 from 123 135  # object "UI/WalkUI/Joystick"
wait 0.05
try walk object "CrumpledPaper" within 9
wait 0.14
tap 1150 402  # object "UI/WalkUI/CleanButton"
wait 0.49
drag -186 -133 18 from 456 460  # object "UI/WalkUI/LookArea"
wait 0.35
drag 59 326 13 from 719 226  # object "UI/WalkUI/LookArea"
wait 0.42
tap 951 655
wait 0.78
tap 413 105
wait 0.08
tap 1019 239
wait 0.09
key Left down
wait 1.67
key Left up
wait 0.48
key s down
wait 0.88
key s up
wait 0.64
wait 1.65
# 600.6 s played, nothing found
expect no-trace "log error"
