### Scenes: credits
### The Credits window.

## Window titles

# The title of the Credits window, in its title bar.
# Room: a short title.
credits-title = Credits

## The Credits window

# The heading: the program and its version.
# $version: the version, such as 0.6.2.
# Room: one line.
credits-version = Tavro.AI { $version }

# The introduction under the heading.
# Room: two lines.
credits-intro = Tavro.AI stands on the work of others. Thank you to the projects below and to everyone who contributed to them.

# The heading of the engine group.
# Room: a short heading.
credits-heading-engine = The engine

# The heading of the group of programs whose methods are followed.
# Room: a short heading.
credits-heading-reference = Methods followed

# What KataGo gives the program.
# Room: two lines.
credits-katago = The Go engine that analyses every position.

# What the distributed-training site gives the program.
# Room: two lines.
credits-katago-networks = The neural networks the engine plays with, trained by volunteers around the world.

# What goscorer gives the program.
# Room: two lines.
credits-goscorer = The method of counting territory and telling dead stones that the scorer follows.

# What Sabaki gives the program.
# Room: two lines.
credits-sabaki = The library of shapes the move names follow.

# The by-line of a project made by one maker.
# $who: the maker.
# Room: one line.
credits-by = by { $who }

# The by-line of a project with other contributors.
# $who: the maker.
# Room: one line.
credits-by-and-others = by { $who } and contributors

# The heading of the libraries.
# Room: a short heading.
credits-heading-libraries = Libraries

# Under the heading of the libraries.
# Room: two lines.
credits-libraries-intro = Tavro.AI is built from these libraries, each under its own licence.

# The folding header of the library table.
# $count: the libraries.
# Room: one line.
credits-libraries-count = { $count ->
    [one] One library
   *[other] { $count } libraries
}

# Column heading: the library.
# Room: a column heading.
credits-column-library = Library

# Column heading: its version.
# Room: a column heading.
credits-column-version = Version

# Column heading: its licence.
# Room: a column heading.
credits-column-license = License
