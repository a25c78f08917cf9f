;; Hatch patterns the CAD session offers every drawing.
;; Each line: angle, x-origin, y-origin, shift along the line, spacing across it[, dashes];
;; lengths in drawing units at a pattern scale of 1, a negative dash a gap, 0 a dot.
;;
*SOLID, Solid fill
*ANSI31, Iron, brick, stone masonry
45, 0,0, 0,3.175
*ANSI32, Steel
45, 0,0, 0,9.525
45, 4.4901280605,0, 0,9.525
*ANSI33, Bronze, brass, copper
45, 0,0, 0,6.35
45, 4.4901280605,0, 0,6.35, 3.175,-1.5875
*ANSI34, Plastic, rubber
45, 0,0, 0,19.05
45, 4.4901280605,0, 0,19.05
45, 8.980256121,0, 0,19.05
45, 13.4703841816,0, 0,19.05
*ANSI37, Lead, zinc, magnesium, sound and heat insulation
45, 0,0, 0,3.175
135, 0,0, 0,3.175
*LINE, Parallel horizontal lines
0, 0,0, 0,3.175
*NET, Horizontal and vertical grid
0, 0,0, 0,3.175
90, 0,0, 0,3.175
*NET3, Network of three directions
0, 0,0, 0,3.175
60, 0,0, 0,3.175
120, 0,0, 0,3.175
*DASH, Dashed lines
0, 0,0, 3.175,3.175, 3.175,-3.175
*DOTS, A series of dots
0, 0,0, 0.79375,1.5875, 0,-1.5875
*SQUARE, Small aligned squares
0, 0,0, 0,3.175, 3.175,-3.175
90, 0,0, 0,3.175, 3.175,-3.175
*CROSS, A series of crosses
0, 0,0, 6.35,6.35, 3.175,-9.525
90, 1.5875,-1.5875, 6.35,6.35, 3.175,-9.525
*EARTH, Earth or ground (subterranean)
0, 0,0, 6.35,6.35, 6.35,-6.35
0, 0,2.38125, 6.35,6.35, 6.35,-6.35
0, 0,4.7625, 6.35,6.35, 6.35,-6.35
90, 0.79375,5.55625, 6.35,6.35, 6.35,-6.35
90, 3.175,5.55625, 6.35,6.35, 6.35,-6.35
90, 5.55625,5.55625, 6.35,6.35, 6.35,-6.35
