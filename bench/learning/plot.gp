# Fluent facts against questions asked, practice and quiz, for one table.
# gnuplot -e "data='learning-times.dat'; out='learning-times.png'; facts=121; name='x tables 0..10'" plot.gp
set terminal pngcairo size 900,560 font "Sans,12"
set output out
set title sprintf("Model child (seed 1), %s: fluent facts by questions asked", name)
set xlabel "questions asked"
set ylabel "facts fluent (right within 3 s in 2 of the last 3 tries)"
set yrange [0:facts * 1.05]
set key left top
set grid
set arrow from graph 0, first facts * 0.9 to graph 1, first facts * 0.9 nohead dashtype 2
plot data index 0 using 1:2 with lines linewidth 3 title "practice rounds", \
     data index 1 using 1:2 with lines linewidth 3 dashtype 3 title "Easy quizzes"
