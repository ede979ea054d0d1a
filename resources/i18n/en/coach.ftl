### Scenes: main
### The Coach panel.

# The title of an area showing the Coach panel.
# Room: a short menu row or title.
areas-coach = Coach
