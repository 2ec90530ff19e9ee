/*
 * Turns the node tree into text: a line per node for the dump, and a character grid for the
 * picture. Dump lines come from describeNode, which dumpInto indents down the tree. Picture and
 * searches share drawOrder, one flat list from back to front: paint takes it forwards so later
 * nodes cover earlier ones, and the searches take it backwards so the topmost match comes first.
 * The tap functions search, note the node's line, then tap, in that order. Nothing is kept between
 * calls, so a result describes the tree as it stood when asked.
 */
#include "engine/textview/ScreenText.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/events/EventListener.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/ClippingNode.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LabelMenuItem.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/ParticleSystem.h"
#include "engine/widgets/ProgressTimer.h"
#include "engine/widgets/RichText.h"
#include "engine/widgets/SkeletonNode.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/SpriteMenuItem.h"
#include "engine/widgets/TableView.h"
#include "engine/widgets/TextMetric.h"
#include "engine/widgets/ToggleMenuItem.h"

namespace engine {
namespace {

// Numbers with at most two decimals and no trailing zeros (rounded to hundredths).
void appendNumber(std::string& out, float value) {
    // Handled first, because llround gives no defined result for an infinity or nan.
    if (!std::isfinite(value)) {
        out += std::isnan(value) ? "nan" : value > 0.0f ? "inf" : "-inf";
        return;
    }
    // The sign is taken from the rounded value, so -0.001 gives "0" and not "-0", while -2.5
    // becomes -250 and gives "-2.5".
    const long long hundredths = std::llround(static_cast<double>(value) * 100.0);
    if (hundredths < 0) {
        out.push_back('-');
    }
    // Negated as unsigned, since the lowest long long has no positive counterpart and a signed
    // minus would overflow.
    const unsigned long long magnitude = hundredths < 0 ? 0ull - static_cast<unsigned long long>(hundredths)
                                                        : static_cast<unsigned long long>(hundredths);
    out += std::to_string(magnitude / 100);
    const unsigned fraction = static_cast<unsigned>(magnitude % 100);
    if (fraction != 0) {
        out.push_back('.');
        // The tens digit is written even when it is 0: 105 hundredths give "1.05", while 150 give
        // "1.5" because the last zero is dropped.
        out.push_back(static_cast<char>('0' + fraction / 10));
        if (fraction % 10 != 0) {
            out.push_back(static_cast<char>('0' + fraction % 10));
        }
    }
}

// A line break becomes a backslash and an n, so a text of several lines stays on the one line its
// node has in the dump.
void appendQuoted(std::string& out, const std::string& text) {
    out.push_back('"');
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(c);
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out.push_back(c);
        }
    }
    out.push_back('"');
}

const Sprite* asSprite(const Node* node) {
    return dynamic_cast<const Sprite*>(node);
}

// -1: the node has no enabled state.
int enabledState(const Node* node) {
    if (auto* item = dynamic_cast<const MenuItem*>(node)) {
        return item->isEnabled() ? 1 : 0;
    }
    if (auto* button = dynamic_cast<const ControlButton*>(node)) {
        return button->isEnabled() ? 1 : 0;
    }
    if (auto* menu = dynamic_cast<const Menu*>(node)) {
        return menu->isEnabled() ? 1 : 0;
    }
    return -1;
}

void appendExtra(std::string& out, const Node* node) {
    if (auto* label = dynamic_cast<const Label*>(node)) {
        out += " font=";
        appendNumber(out, label->getUsedFontSize());
        // Two sizes only when they differ: a label asked for 24 and set in 18 shows "font=18/24".
        if (label->getUsedFontSize() != label->getFontSize()) {
            out += "/";
            appendNumber(out, label->getFontSize());
        }
    } else if (auto* progress = dynamic_cast<const ProgressTimer*>(node)) {
        out += " percent=";
        appendNumber(out, progress->getPercentage());
    } else if (auto* skeleton = dynamic_cast<const SkeletonNode*>(node)) {
        if (skeleton->isInert()) {
            out += " inert";
        } else {
            out += " file=";
            appendQuoted(out, skeleton->getData()->getJsonFile());
            for (int track : skeleton->getTracks()) {
                SkeletonNode::EntryInfo entry;
                if (skeleton->getCurrentEntry(track, entry)) {
                    out += " track" + std::to_string(track) + "=";
                    appendQuoted(out, entry.animation);
                }
            }
        }
    } else if (auto* particles = dynamic_cast<const ParticleSystem*>(node)) {
        out += " file=";
        appendQuoted(out, particles->getFile());
        out += particles->isActive() ? " active" : particles->isFinished() ? " finished" : " stopping";
    } else if (auto* table = dynamic_cast<const TableView*>(node)) {
        const auto indices = table->getIndicesOnScreen();
        out += " cells=" + std::to_string(table->getCellCount());
        if (!indices.empty()) {
            out += " shown=" + std::to_string(indices.front()) + ".." + std::to_string(indices.back());
        }
    } else if (auto* cell = dynamic_cast<const TableCell*>(node)) {
        out += " index=" + std::to_string(cell->getIndex());
    }
    // A chain of its own, so the selected or pressed state is asked of a node whatever the chain
    // above found.
    if (auto* item = dynamic_cast<const MenuItem*>(node)) {
        if (item->isSelected()) {
            out += " selected";
        }
    } else if (auto* button = dynamic_cast<const ControlButton*>(node)) {
        if (button->isHighlighted()) {
            out += " pressed";
        }
    }
}

// Returns at least one line: an empty text gives one empty line, and a text ending in a line break
// gives an empty last one. Callers that want nothing for an empty text must test for it first.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    lines.push_back(text.substr(start));
    return lines;
}

// A node that describes itself stands for its subtree: its text is listed, its children are not.
void dumpInto(std::string& out, const Node* node, int depth, const ScreenText::Options& options) {
    const size_t indent = static_cast<size_t>(depth) * 2;
    out.append(indent, ' ');
    out += ScreenText::describeNode(node);
    out.push_back('\n');
    if (!node->isVisible() && !options.includeHidden) {
        return;
    }
    // describeText counts only where the widget has no text of its own, so a label with a text
    // still has its children listed.
    const std::string described = ScreenText::ownText(node).empty() ? node->describeText() : std::string();
    if (!described.empty()) {
        // A description of one line is already on the node's line, put there by describeNode. Only
        // a longer one is written out here, followed by its key; the key of a one-line description
        // is not shown.
        if (described.find('\n') != std::string::npos) {
            for (const std::string& line : splitLines(described)) {
                out.append(indent + 2, ' ');
                out += "| " + line + "\n";
            }
            const std::string key = node->describeKey();
            for (const std::string& line : key.empty() ? std::vector<std::string>() : splitLines(key)) {
                out.append(indent + 2, ' ');
                out += "| " + line + "\n";
            }
        }
        return;
    }
    for (const Node* child : node->getChildren()) {
        dumpInto(out, child, depth + 1, options);
    }
}

// Visible nodes in draw order: children below 0, the node, the rest; then stable by global z. The
// children of a node that describes itself are left out.
void collectDrawn(const Node* node, std::vector<const Node*>& out) {
    if (!node->isVisible()) {
        return;
    }
    if (!node->describeText().empty()) {
        out.push_back(node);
        return;
    }
    const auto& children = node->getChildren();
    size_t i = 0;
    // Counts on the children being sorted by local z: the loop stops at the first one not below 0,
    // and a negative one after it would land on top of the node. With children at -1, 0 and 2 the
    // node comes second.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        collectDrawn(children[i], out);
    }
    out.push_back(node);
    for (; i < children.size(); ++i) {
        collectDrawn(children[i], out);
    }
}

std::vector<const Node*> drawOrder(const Node* root) {
    std::vector<const Node*> nodes;
    if (root) {
        collectDrawn(root, nodes);
    } else {
        Director* director = Director::getInstance();
        if (const Node* scene = director->getRunningScene()) {
            collectDrawn(scene, nodes);
        }
        if (const Node* notification = director->getNotificationNode()) {
            collectDrawn(notification, nodes);
        }
    }
    // Sorts the scene and the notification together, so a high global z lifts a node above others
    // wherever it sits in the tree. Stable, because equal values must keep the tree order: global
    // z 0, 1, 0 puts the third node before the second.
    std::stable_sort(nodes.begin(), nodes.end(), [](const Node* a, const Node* b) {
        return a->getGlobalZOrder() < b->getGlobalZOrder();
    });
    return nodes;
}

// The window as rows of characters, row 0 at the top, while boxes come in world coordinates with y
// growing upwards. Drawing overwrites what is there, so the order of calls decides what is seen.
class Grid {
public:
    Grid(int columns, int rows, const Size& window)
        : columns_(columns),
          rows_(rows),
          window_(window),
          cells_(static_cast<size_t>(rows), std::u32string(static_cast<size_t>(columns), U' ')) {}

    // World box to cell range; false when it lies outside the window.
    bool cellsOf(const Rect& box, int& left, int& top, int& right, int& bottom) const {
        if (window_.width <= 0.0f || window_.height <= 0.0f) {
            return false;
        }
        // The end column is the last one touched, hence ceil and -1: in a window 640 wide with 64
        // columns, x from 95 to 200 covers 9.5 to 20, so columns 9 to 19, and a box that starts at
        // 200 begins beside it in column 20.
        left = static_cast<int>(std::floor(box.getMinX() / window_.width * static_cast<float>(columns_)));
        right = static_cast<int>(std::ceil(box.getMaxX() / window_.width * static_cast<float>(columns_))) - 1;
        // The box's upper side gives the first row: with height 320 and 32 rows, y from 200 to 300
        // gives rows 2 to 11.
        top = static_cast<int>(
            std::floor((window_.height - box.getMaxY()) / window_.height * static_cast<float>(rows_)));
        bottom = static_cast<int>(std::ceil((window_.height - box.getMinY()) / window_.height *
                                            static_cast<float>(rows_))) -
                 1;
        // A box without width on a cell border has its end before its start, 9 after 10 say; this
        // leaves it one cell. paint relies on it for the single star of a skeleton or particle
        // system.
        right = std::max(right, left);
        bottom = std::max(bottom, top);
        // The range is not cut to the grid: a box half outside keeps its true edges, and put drops
        // what falls beyond.
        return right >= 0 && left < columns_ && bottom >= 0 && top < rows_;
    }

    void put(int column, int row, char32_t c) {
        if (column >= 0 && column < columns_ && row >= 0 && row < rows_) {
            cells_[static_cast<size_t>(row)][static_cast<size_t>(column)] = c;
        }
    }

    void fill(const Rect& box, char32_t c) {
        int l, t, r, b;
        if (!cellsOf(box, l, t, r, b)) {
            return;
        }
        for (int y = t; y <= b; ++y) {
            for (int x = l; x <= r; ++x) {
                put(x, y, c);
            }
        }
    }

    void frame(const Rect& box, char32_t corner, char32_t horizontal, char32_t vertical) {
        int l, t, r, b;
        if (!cellsOf(box, l, t, r, b)) {
            return;
        }
        for (int y = t; y <= b; ++y) {
            for (int x = l; x <= r; ++x) {
                const bool edgeX = x == l || x == r;
                const bool edgeY = y == t || y == b;
                // Spaces inside the border wipe whatever was painted under the box. A border
                // beyond the window is not drawn, so a box cut off by the window shows an open
                // side.
                put(x, y, edgeX && edgeY ? corner : edgeY ? horizontal : edgeX ? vertical : U' ');
            }
        }
    }

    void text(const Rect& box, const std::vector<std::string>& lines) {
        int l, t, r, b;
        if (lines.empty() || !cellsOf(box, l, t, r, b)) {
            return;
        }
        const int count = static_cast<int>(lines.size());
        // Centres the block of lines: rows 2 to 6 with three lines start at 4 - 1 = 3. More lines
        // than rows run past the box.
        int row = (t + b) / 2 - (count - 1) / 2;
        for (const std::string& line : lines) {
            // Centred by display width: a wide character (CJK) takes two cells, a combining mark none.
            std::u32string chars;
            int width = 0;
            for (char32_t c : TextMetric::decode(line)) {
                if (!TextMetric::isZeroWidth(c)) {
                    chars.push_back(c);
                    width += TextMetric::isWide(c) ? 2 : 1;
                }
            }
            // Columns 10 to 19 and a width of 4 start at 15 - 2 = 13, leaving three free cells on
            // either side. A text wider than the box runs past it and is cut only at the grid's
            // edge.
            int column = (l + r + 1) / 2 - width / 2;
            for (char32_t c : chars) {
                put(column++, row, c);
                if (TextMetric::isWide(c)) {
                    // The marker keeps the second cell taken, so that str can tell whether the
                    // pair is still whole.
                    put(column++, row, kRightHalf);
                }
            }
            ++row;
        }
    }

    // Every row is as wide on a terminal as the frame: a wide character whose right half was painted
    // over, or the right half of one whose left half was, shows as a space.
    std::string str() const {
        std::string out = "+" + std::string(static_cast<size_t>(columns_), '-') + "+\n";
        for (const auto& row : cells_) {
            std::u32string shown;
            for (size_t x = 0; x < row.size(); ++x) {
                const char32_t c = row[x];
                // The pair is whole only while the marker stands right after its character; then
                // one character is put out for the two cells and the marker is skipped. A wide
                // character in the last column, whose marker had no cell, becomes a space.
                if (TextMetric::isWide(c) && x + 1 < row.size() && row[x + 1] == kRightHalf) {
                    shown.push_back(c);
                    ++x;
                } else {
                    shown.push_back(c == kRightHalf || TextMetric::isWide(c) ? U' ' : c);
                }
            }
            out += "|" + TextMetric::encode(shown) + "|\n";
        }
        out += "+" + std::string(static_cast<size_t>(columns_), '-') + "+\n";
        return out;
    }

private:
    // The cell a wide character's right half takes.
    static constexpr char32_t kRightHalf = 0;

    int columns_;
    int rows_;
    Size window_;
    std::vector<std::u32string> cells_;
};

// Labels and rich texts are asked for their own lines; other texts are split at line breaks. No
// text gives no lines here, where splitLines alone would give one empty line.
std::vector<std::string> linesOf(const Node* node) {
    if (auto* label = dynamic_cast<const Label*>(node)) {
        return label->getLines();
    }
    if (auto* rich = dynamic_cast<const RichText*>(node)) {
        rich->getContentSize();  // formats a changed text
        return rich->getLines();
    }
    const std::string text = ScreenText::textOf(node);
    if (text.empty()) {
        return {};
    }
    return splitLines(text);
}

// The first kind that fits decides. What is left gets only its text, so a node of another kind
// without one paints nothing.
void paint(Grid& grid, const Node* node) {
    if (node->getDisplayedOpacity() == 0) {
        return;  // an invisible image; its children paint themselves
    }
    const Rect box = node->getWorldShownBox();
    if (dynamic_cast<const ColorLayer*>(node)) {
        grid.fill(box, U'.');
        return;
    }
    if (dynamic_cast<const MenuItem*>(node) || dynamic_cast<const ControlButton*>(node)) {
        grid.frame(box, U'#', U'#', U'#');
        // Has to follow the frame, which blanks its inside and would wipe the text.
        grid.text(box, linesOf(node));
        return;
    }
    if (asSprite(node) || dynamic_cast<const ProgressTimer*>(node)) {
        // Without this a picture of no size would still mark a cell, as cellsOf gives a box inside
        // the window at least one.
        if (node->getContentSize().width > 0.0f && node->getContentSize().height > 0.0f) {
            grid.frame(box, U'+', U'-', U'|');
        }
        return;
    }
    if (dynamic_cast<const Label*>(node) || dynamic_cast<const RichText*>(node)) {
        grid.text(box, linesOf(node));
        return;
    }
    if (dynamic_cast<const SkeletonNode*>(node) || dynamic_cast<const ParticleSystem*>(node)) {
        const Vec2 p = node->getWorldPosition();
        grid.fill(Rect(p.x, p.y, 0.0f, 0.0f), U'*');
        return;
    }
    grid.text(box, linesOf(node));  // a node that describes itself
}

// Buttons and menu items are what a player taps; a picture inside one comes second.
bool isTappable(const Node* node) {
    return dynamic_cast<const MenuItem*>(node) || dynamic_cast<const ControlButton*>(node);
}

// A picture name given as the file name alone matches that file in any folder.
bool showsPicture(const Node* node, const std::string& name) {
    const std::string shown = ScreenText::textureOf(node);
    if (shown.empty() || name.empty()) {
        return false;
    }
    // "icon.png" matches "ui/icon.png" but not "bigicon.png": the character before the match must
    // be a slash. The size test comes first, as it keeps that index inside the string.
    return shown == name || (shown.size() > name.size() && shown[shown.size() - name.size() - 1] == '/' &&
                             shown.compare(shown.size() - name.size(), name.size(), name) == 0);
}

bool matches(const std::string& shown, const std::string& wanted, ScreenText::Match match) {
    // A node with no text never matches. An empty wanted text under Contains, though, is found in
    // any text there is.
    if (shown.empty()) {
        return false;
    }
    return match == ScreenText::Match::Exact ? shown == wanted : shown.find(wanted) != std::string::npos;
}

}  // namespace

std::string ScreenText::textOf(const Node* node) {
    std::string own = ownText(node);
    return own.empty() ? node->describeText() : own;
}

std::string ScreenText::ownText(const Node* node) {
    if (auto* label = dynamic_cast<const Label*>(node)) {
        return label->getText();
    }
    if (auto* rich = dynamic_cast<const RichText*>(node)) {
        return rich->getText();
    }
    if (auto* item = dynamic_cast<const LabelMenuItem*>(node)) {
        return item->getText();
    }
    if (auto* toggle = dynamic_cast<const ToggleMenuItem*>(node)) {
        // Back through textOf, so a toggle shows the text of the item selected now, even one that
        // describes itself.
        return textOf(toggle->getSelectedItem());
    }
    if (auto* button = dynamic_cast<const ControlButton*>(node)) {
        return button->getTitleLabel() ? button->getTitleLabel()->getText() : std::string();
    }
    return std::string();
}

std::string ScreenText::textureOf(const Node* node) {
    // Null is accepted so the calls below can pass on a part that a widget does not have.
    if (!node) {
        return std::string();
    }
    if (const Sprite* sprite = asSprite(node)) {
        return sprite->getTextureName();
    }
    if (auto* item = dynamic_cast<const SpriteMenuItem*>(node)) {
        return textureOf(item->getCurrentImage());
    }
    if (auto* toggle = dynamic_cast<const ToggleMenuItem*>(node)) {
        return textureOf(toggle->getSelectedItem());
    }
    if (auto* button = dynamic_cast<const ControlButton*>(node)) {
        return textureOf(button->getCurrentBackground());
    }
    if (auto* progress = dynamic_cast<const ProgressTimer*>(node)) {
        return textureOf(progress->getSprite());
    }
    if (auto* clipping = dynamic_cast<const ClippingNode*>(node)) {
        return textureOf(clipping->getStencil());
    }
    return std::string();
}

std::string ScreenText::describeNode(const Node* node) {
    std::string out = node->kindName();
    if (!node->getName().empty()) {
        out.push_back(' ');
        appendQuoted(out, node->getName());
    }
    if (node->getTag() != Node::kInvalidTag) {
        out += " #" + std::to_string(node->getTag());
    }
    out += " pos=(";
    appendNumber(out, node->getPositionX());
    out.push_back(',');
    appendNumber(out, node->getPositionY());
    out += ") size=";
    const Size& size = node->getContentSize();
    appendNumber(out, size.width);
    out.push_back('x');
    appendNumber(out, size.height);
    out += " z=" + std::to_string(node->getLocalZOrder());
    if (!node->isVisible()) {
        out += " hidden";
    }
    if (node->getOpacity() != 255) {
        out += " opacity=" + std::to_string(node->getOpacity());
    }
    const std::string texture = textureOf(node);
    if (!texture.empty()) {
        out += " tex=";
        appendQuoted(out, texture);
    }
    const std::string own = ownText(node);
    const std::string text = own.empty() ? node->describeText() : own;
    // An own text goes in quotes even with several lines, its breaks escaped, and an empty label
    // shows text="". A description is quoted only when it has one line, which is why own is kept
    // apart from text.
    if (!own.empty() || dynamic_cast<const Label*>(node) ||
        (!text.empty() && text.find('\n') == std::string::npos)) {
        out += " text=";
        appendQuoted(out, text);
    } else if (!text.empty()) {
        out += " text:";  // its lines follow in the dump
    }
    const int enabled = enabledState(node);
    if (enabled >= 0) {
        out += enabled ? " enabled" : " disabled";
    }
    appendExtra(out, node);
    return out;
}

std::string ScreenText::dumpTree(const Node* root, const Options& options) {
    std::string out;
    // A null root gives an empty text, which lets dumpScreen pass on a running scene that is not
    // there.
    if (root) {
        dumpInto(out, root, 0, options);
    }
    return out;
}

std::string ScreenText::dumpScreen(const Options& options) {
    Director* director = Director::getInstance();
    std::string out = dumpTree(director->getRunningScene(), options);
    if (const Node* notification = director->getNotificationNode()) {
        out += dumpTree(notification, options);
    }
    return out;
}

std::string ScreenText::picture(const Node* root, int columns, int rows) {
    const Size window = Director::getInstance()->getWinSize();
    columns = std::max(columns, 1);
    if (rows <= 0) {
        // A character cell is about twice as high as it is wide; a window far taller than wide is
        // squeezed into four times as many rows as columns, so its picture stays readable (and small).
        const float fitted =
            window.width > 0.0f ? static_cast<float>(columns) * window.height / window.width / 2.0f : 1.0f;
        // 60 columns for a window of 960 by 640 give 60 * 640 / 960 / 2 = 20 rows; a window of 100
        // by 2000 would give 600 and is held to 240.
        rows = static_cast<int>(std::lround(std::clamp(fitted, 1.0f, static_cast<float>(columns) * 4.0f)));
    }
    Grid grid(columns, rows, window);
    for (const Node* node : drawOrder(root)) {
        paint(grid, node);
    }
    return grid.str();
}

std::string ScreenText::pictureOfScreen(int columns, int rows) {
    return picture(nullptr, columns, rows);
}

std::string ScreenText::describeScreen() {
    return dumpScreen() + pictureOfScreen();
}

Node* ScreenText::findByText(const std::string& text, const Node* root, Match match) {
    const auto nodes = drawOrder(root);
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        // drawOrder leaves out hidden nodes from the root down; this also catches a hidden parent
        // above a given root.
        if ((*it)->isVisibleInTree() && matches(textOf(*it), text, match)) {
            return const_cast<Node*>(*it);
        }
    }
    return nullptr;
}

Node* ScreenText::findByPicture(const std::string& name, const Node* root) {
    const auto nodes = drawOrder(root);
    const Node* found = nullptr;
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        if (!(*it)->isVisibleInTree() || !showsPicture(*it, name)) {
            continue;
        }
        // Ends the search at once, even when a plain picture above it was met earlier.
        if (isTappable(*it)) {
            return const_cast<Node*>(*it);
        }
        // The first picture met is the topmost; it is kept while the walk goes on for something
        // tappable further back.
        if (!found) {
            found = *it;
        }
    }
    return const_cast<Node*>(found);
}

namespace {

// Taps the node found, or says what was looked for in vain (and logs it).
ScreenText::Tap tapFound(Node* node, const char* caller, const std::string& wanted) {
    ScreenText::Tap tap;
    // Stays set even if the tap removes the node: afterwards it tells found from not found, and
    // describe takes its text from nodeLine instead of following the pointer.
    tap.node = node;
    if (!node) {
        tap.missing = "no visible node shows " + wanted;
        Log::error("%s: %s", caller, tap.missing.c_str());
        return tap;
    }
    // Told before the tap: the tap may take the node away.
    tap.nodeLine = ScreenText::describeNode(node);
    tap.report = Input::tapNode(node);
    return tap;
}

}  // namespace

ScreenText::Tap ScreenText::tapPicture(const std::string& name) {
    return tapFound(findByPicture(name), "tapPicture", "the picture \"" + name + "\"");
}

ScreenText::Tap ScreenText::tapText(const std::string& text, Match match) {
    return tapFound(findByText(text, nullptr, match), "tapText", "\"" + text + "\"");
}

std::string ScreenText::describeReport(const Input::Report& report) {
    if (!report.claimed) {
        return "not claimed";
    }
    std::string out = "claimed by";
    for (size_t i = 0; i < report.claimerNodes.size(); ++i) {
        // A claimer whose handle has emptied was removed by the touch, so its pointer must not be
        // followed. A pointer that was null from the start is a listener with no node and is told
        // apart here; one without a handle is taken as still there.
        const bool gone =
            i < report.claimerHandles.size() && report.claimerNodes[i] && !report.claimerHandles[i];
        const Node* node = gone ? nullptr : report.claimerNodes[i];
        out += i == 0 ? " " : ", ";
        out += gone   ? std::string("a node the touch removed")
               : node ? describeNode(node)
                      : std::string("a fixed-priority listener");
    }
    return out;
}

std::string ScreenText::Tap::describe() const {
    if (!node) {
        return missing;
    }
    // Describing the node itself is left for a Tap that was filled in without a line, and needs
    // the node to be alive still.
    return "tapped " + (nodeLine.empty() ? describeNode(node) : nodeLine) + ": " + describeReport(report);
}

}  // namespace engine
