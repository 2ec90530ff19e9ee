#pragma once

#include <string>

#include "engine/events/Input.h"

namespace engine {

class Node;

struct ScreenTextOptions {
    bool includeHidden = false;
};

// The text view of a screen, for tests and for the desktop host. It reads the node tree and never
// changes it (except tapText, which injects a tap).
//
// dumpTree: one line per node, indented by depth, children in child order:
//     Kind "name" #tag pos=(x,y) size=WxH z=Z [hidden] [opacity=N] [tex="file"] [text="..."]
//     [enabled|disabled] [extra]
//   `pos` is the local position, `size` the content size, `z` the local z; the name and tag appear only
//   when set. A hidden node is listed with "hidden" and its subtree is left out, unless includeHidden.
//   Widgets add what a screen shows: the texture of a sprite, nine-slice, menu item, button background,
//   progress fill or clipping stencil; the text of a label, rich text, label item or button title; the
//   enabled state of menus, menu items and buttons; and a few kind-specific values (a label's used font
//   size, a progress percentage, a skeleton's current animations, a table's cells on screen).
// picture: a character grid of the window (columns × rows; rows 0 picks the window's aspect, at most
//   four rows a column). A wide character (CJK) takes two cells, so every row is as wide as the frame. Nodes
//   are painted in draw order, later ones over earlier ones: colour layers fill their box with '.',
//   pictures draw a '+-|' frame, buttons and menu items a '#' frame, and texts are written centred in
//   their boxes. A node with opacity 0 paints nothing itself (its children still paint).
// findByText / tapText: the topmost visible node whose text (as in the dump) equals, or contains, the
//   text; tapText taps the centre of its world box through the input injection.
// findByPicture / tapPicture: likewise by the picture a node shows (its full name, or its file name
//   in any folder); among the visible nodes showing it the topmost button or menu item wins, else the
//   topmost node.
// Nodes of kinds the engine does not know may describe themselves (Node::describeText): the text is
//   theirs in every view above, a text of several lines is listed below the node's line in the dump
//   ("| " and a line each, then the lines of its key, Node::describeKey, which no search matches), and
//   the node stands for its subtree (its children are not listed, painted or searched).
class ScreenText {
public:
    using Options = ScreenTextOptions;
    enum class Match { Exact, Contains };
    struct Tap {
        Node* node = nullptr;
        Input::Report report;
        std::string missing;   // what was looked for in vain
        std::string nodeLine;  // the node's dump line, taken before the tap (which may remove it)
        // "tapped <node line>: claimed by <nodes>", or `no visible node shows "…"` (the text or
        // picture looked for).
        std::string describe() const;
    };

    static std::string dumpTree(const Node* root, const Options& options = Options());
    // The running scene, then the notification node.
    static std::string dumpScreen(const Options& options = Options());
    // The running scene and the notification node when root is null.
    static std::string picture(const Node* root, int columns = 60, int rows = 0);
    static std::string pictureOfScreen(int columns = 60, int rows = 0);
    // dumpScreen followed by pictureOfScreen: what the desktop host prints.
    static std::string describeScreen();

    // One dump line of a node, without indentation.
    static std::string describeNode(const Node* node);
    // The text a node shows, "" when none: its widget's own text, else what it describes itself as.
    static std::string textOf(const Node* node);
    // The text of the engine's own widget kinds alone.
    static std::string ownText(const Node* node);
    // The picture a node shows, "" when none.
    static std::string textureOf(const Node* node);

    // Searches the running scene and the notification node when root is null.
    static Node* findByText(const std::string& text, const Node* root = nullptr, Match match = Match::Exact);
    // Not found: no tap, and one error line.
    static Tap tapText(const std::string& text, Match match = Match::Exact);
    static Node* findByPicture(const std::string& name, const Node* root = nullptr);
    // Not found: no tap, and one error line.
    static Tap tapPicture(const std::string& name);
    static std::string describeReport(const Input::Report& report);
};

}  // namespace engine
