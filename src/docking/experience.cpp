/*
 * Holds the built-in window layouts as layout-file text and turns them into dock trees on demand.
 * An experience selects a text, standard_layout parses it with the same parser that reads layout
 * files, and the caller gets a tree of its own. The same trees serve as the yardstick for deciding
 * whether the current layout is the user's own work. In the texts a node is either an editor with
 * its settings or a split with two halves, and a vertical split puts its halves side by side.
 * Nothing is cached, so each request parses again.
 */
#include "docking/experience.h"

#include "base/log.h"
#include "docking/layout_json.h"

namespace tavro::docking {

namespace {

// The standard layouts, in the layout-file form followed by one line feed.
constexpr std::string_view SIMPLE_TEXT = R"layout({
  "version": 1,
  "name": "simple",
  "layout": {
    "first": {
      "first": {
        "first": {
          "editor": "players"
        },
        "fixed": {
          "half": "first",
          "size": 32.0
        },
        "fraction": 0.05000000074505806,
        "second": {
          "first": {
            "editor": "tools"
          },
          "fraction": 0.051092494279146194,
          "second": {
            "editor": "board",
            "view": {
              "buttons": true,
              "candidates": true,
              "coordinates": true,
              "death_marks": false,
              "eval_dots": false,
              "hover_pv": false,
              "margin": 0,
              "next_move": true,
              "numbers": "Off",
              "numbers_last": 10,
              "orientation": {
                "mirrored": false,
                "turns": 0
              },
              "ownership": false,
              "policy": false,
              "variation_letters": true
            }
          },
          "split": "vertical"
        },
        "split": "horizontal"
      },
      "fraction": 0.7020312547683716,
      "second": {
        "first": {
          "chart": {
            "eval": true,
            "findings": true,
            "hover_moves": true,
            "hover_position": false,
            "legend": true,
            "measure": "points",
            "measure_buttons": true,
            "phase_lines": true,
            "plot": true,
            "score_band": true,
            "x_axis": true,
            "x_labels": true,
            "y_axis": true,
            "y_labels": true
          },
          "editor": "chart"
        },
        "fraction": 0.18019746243953705,
        "second": {
          "first": {
            "first": {
              "editor": "tree",
              "tree": {
                "good_colors": false,
                "mistake_colors": true
              },
              "tree_orientation": "auto"
            },
            "fraction": 0.16223326325416565,
            "second": {
              "editor": "summary"
            },
            "split": "horizontal"
          },
          "fraction": 0.5851999521255493,
          "second": {
            "editor": "comment"
          },
          "split": "horizontal"
        },
        "split": "horizontal"
      },
      "split": "vertical"
    },
    "fixed": {
      "half": "second",
      "size": 28.0
    },
    "fraction": 0.949999988079071,
    "second": {
      "editor": "move_controls"
    },
    "split": "horizontal"
  }
}
)layout";

// Twelve areas. The left part has the tools beside the players and the board, and the move
// controls run along the bottom. The right part is nested stacks, so its fractions multiply. The
// upper stack has 0.624 of the height and the chart 0.265 of that, about 0.17 of the whole. The
// summary and candidates row gets about 0.21, the moves 0.25, the tree and comment row 0.11 and
// the two graphs 0.27, gaps aside. Changing an outer fraction therefore resizes everything nested
// inside it.
constexpr std::string_view ADVANCED_TEXT = R"layout({
  "version": 1,
  "name": "advanced",
  "layout": {
    "first": {
      "first": {
        "first": {
          "editor": "tools"
        },
        "fixed": {
          "half": "first",
          "size": 63.04906463623047
        },
        "fraction": 0.10590329021215439,
        "second": {
          "first": {
            "editor": "players"
          },
          "fixed": {
            "half": "first",
            "size": 32.0
          },
          "fraction": 0.05000000074505806,
          "second": {
            "editor": "board",
            "view": {
              "buttons": true,
              "candidates": true,
              "coordinates": true,
              "death_marks": false,
              "eval_dots": false,
              "hover_pv": false,
              "margin": 0,
              "next_move": true,
              "numbers": "Off",
              "numbers_last": 10,
              "orientation": {
                "mirrored": false,
                "turns": 0
              },
              "ownership": false,
              "policy": false,
              "variation_letters": true
            }
          },
          "split": "horizontal"
        },
        "split": "vertical"
      },
      "fraction": 0.5278125405311584,
      "second": {
        "first": {
          "first": {
            "chart": {
              "eval": true,
              "findings": true,
              "hover_moves": true,
              "hover_position": false,
              "legend": true,
              "measure": "points",
              "measure_buttons": true,
              "phase_lines": true,
              "plot": true,
              "score_band": true,
              "x_axis": true,
              "x_labels": true,
              "y_axis": true,
              "y_labels": true
            },
            "editor": "chart"
          },
          "fraction": 0.2651331424713135,
          "second": {
            "first": {
              "first": {
                "editor": "summary"
              },
              "fraction": 0.4986371695995331,
              "second": {
                "candidates": {
                  "hover_moves": true,
                  "shape_help": true
                },
                "editor": "candidates"
              },
              "split": "vertical"
            },
            "fraction": 0.4523683488368988,
            "second": {
              "editor": "moves",
              "moves": {
                "hover_moves": true,
                "hover_position": true,
                "shape_help": true
              }
            },
            "split": "horizontal"
          },
          "split": "horizontal"
        },
        "fraction": 0.6243371367454529,
        "second": {
          "first": {
            "first": {
              "editor": "tree",
              "tree": {
                "good_colors": false,
                "mistake_colors": true
              },
              "tree_orientation": "auto"
            },
            "fraction": 0.6655125021934509,
            "second": {
              "editor": "comment"
            },
            "split": "vertical"
          },
          "fraction": 0.2926420271396637,
          "second": {
            "first": {
              "editor": "graph_board",
              "force": {
                "board_pull": false,
                "board_stones": true,
                "first": 5,
                "line": 3,
                "loss": -1.2000000476837158,
                "second": 3,
                "third": 2,
                "zoom_to_fit": true
              }
            },
            "fraction": 0.5400785803794861,
            "second": {
              "editor": "graph_layered",
              "force": {
                "board_pull": false,
                "board_stones": true,
                "first": 5,
                "line": 3,
                "loss": -1.2000000476837158,
                "second": 3,
                "third": 2,
                "zoom_to_fit": true
              }
            },
            "split": "vertical"
          },
          "split": "horizontal"
        },
        "split": "horizontal"
      },
      "split": "vertical"
    },
    "fixed": {
      "half": "second",
      "size": 28.0
    },
    "fraction": 0.949999988079071,
    "second": {
      "editor": "move_controls"
    },
    "split": "horizontal"
  }
}
)layout";

// Ten areas. The left part and the bottom bar are arranged as in the advanced text, but the tools
// are fixed at 70 instead of about 63. On the right the upper stack has 0.555 of the height: the
// chart takes about 0.18 of the whole, the tree 0.07, and the candidates beside the game info
// 0.31. The engine stats and properties share the remaining 0.44. The bottom bar is fixed at 28
// and the players at 32 in all three texts, so a change to either size has to be made in each of
// them to keep them alike.
constexpr std::string_view DEVELOPER_TEXT = R"layout({
  "version": 1,
  "name": "developer",
  "layout": {
    "first": {
      "first": {
        "first": {
          "editor": "tools"
        },
        "fixed": {
          "half": "first",
          "size": 70.0
        },
        "fraction": 0.10590329021215439,
        "second": {
          "first": {
            "editor": "players"
          },
          "fixed": {
            "half": "first",
            "size": 32.0
          },
          "fraction": 0.05000000074505806,
          "second": {
            "editor": "board",
            "view": {
              "buttons": true,
              "candidates": true,
              "coordinates": true,
              "death_marks": false,
              "eval_dots": false,
              "hover_pv": false,
              "margin": 0,
              "next_move": true,
              "numbers": "Off",
              "numbers_last": 10,
              "orientation": {
                "mirrored": false,
                "turns": 0
              },
              "ownership": false,
              "policy": false,
              "variation_letters": true
            }
          },
          "split": "horizontal"
        },
        "split": "vertical"
      },
      "fraction": 0.5278125405311584,
      "second": {
        "first": {
          "first": {
            "chart": {
              "eval": true,
              "findings": true,
              "hover_moves": true,
              "hover_position": false,
              "legend": true,
              "measure": "points",
              "measure_buttons": true,
              "phase_lines": true,
              "plot": true,
              "score_band": true,
              "x_axis": true,
              "x_labels": true,
              "y_axis": true,
              "y_labels": true
            },
            "editor": "chart"
          },
          "fraction": 0.32556983828544617,
          "second": {
            "first": {
              "editor": "tree",
              "tree": {
                "good_colors": false,
                "mistake_colors": true
              },
              "tree_orientation": "auto"
            },
            "fraction": 0.18470099568367004,
            "second": {
              "first": {
                "candidates": {
                  "hover_moves": true,
                  "shape_help": true
                },
                "editor": "candidates"
              },
              "fraction": 0.5046209096908569,
              "second": {
                "editor": "game_info"
              },
              "split": "vertical"
            },
            "split": "horizontal"
          },
          "split": "horizontal"
        },
        "fraction": 0.5554032325744629,
        "second": {
          "first": {
            "editor": "engine_stats"
          },
          "fraction": 0.504471480846405,
          "second": {
            "editor": "properties"
          },
          "split": "vertical"
        },
        "split": "horizontal"
      },
      "split": "vertical"
    },
    "fixed": {
      "half": "second",
      "size": 28.0
    },
    "fraction": 0.949999988079071,
    "second": {
      "editor": "move_controls"
    },
    "split": "horizontal"
  }
}
)layout";

}  // namespace

// These names are also what experience_from_string accepts, so changing one changes which strings
// can be read back. They match the name field inside each layout text.
const char* to_string(Experience e) {
  switch (e) {
    case Experience::simple:
      return "simple";
    case Experience::advanced:
      return "advanced";
    case Experience::developer:
      return "developer";
  }
  // Reached only by a value outside the enumeration, such as a bad cast. It falls back to
  // advanced, as standard_layout_text does, so the name and the layout still agree.
  return "advanced";
}

// Compares with the output of to_string, so the two directions cannot drift apart. The match is
// exact: "simple" is found, while "Simple" or an empty string gives none. The caller chooses the
// default.
std::optional<Experience> experience_from_string(std::string_view name) {
  for (Experience e : ALL_EXPERIENCES)
    if (name == to_string(e)) return e;
  return std::nullopt;
}

// The view points at constant text that lives as long as the program, so it may be kept without a
// copy. The text includes the closing line feed.
std::string_view standard_layout_text(Experience e) {
  switch (e) {
    case Experience::simple:
      return SIMPLE_TEXT;
    case Experience::advanced:
      return ADVANCED_TEXT;
    case Experience::developer:
      return DEVELOPER_TEXT;
  }
  return ADVANCED_TEXT;
}

// Returns a freshly built tree each time, so the caller may change it or move it into a window
// without affecting later calls. Reset relies on this when it assigns the result over the main
// window's tree.
DockTree standard_layout(Experience e) {
  auto saved = parse_layout_file(standard_layout_text(e));
  // The texts are compiled in, so a parse failure means that one of them was edited wrongly, not
  // that the user has a bad file. The compiler does not check them: a missing brace shows up only
  // when that layout is first requested. The next line reads the result, so execution must not
  // continue past a failure.
  if (!saved) TAVRO_FATAL("a standard layout file is a layout");
  // Only the tree is kept. The parsed result is local and about to go away, so its layout is moved
  // out, not copied.
  return std::move(saved->layout);
}

// Answers true only when the current layout equals neither a standard layout nor a saved one, that
// is, when replacing it would lose an arrangement that exists nowhere else. What counts as equal
// is left to same_layout.
bool standard_layout_needs_question(const DockTree& current,
                                    const std::vector<SavedLayout>& saved_layouts) {
  // Parses one standard text per round and stops at the first match, so this costs more than a
  // plain comparison and suits a single user action better than every frame.
  for (Experience e : ALL_EXPERIENCES)
    if (same_layout(standard_layout(e), current)) return false;
  // With no saved layouts this loop does nothing, and the standard ones alone decide. Only the
  // tree is compared, so a saved layout matches whatever its name.
  for (const SavedLayout& s : saved_layouts)
    if (same_layout(s.layout, current)) return false;
  return true;
}

}  // namespace tavro::docking
