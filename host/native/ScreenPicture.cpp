/*
 * Draws a tree of engine nodes into an RGB PNG, with Cairo for shapes and pictures and Pango for
 * text. drawPng checks the frame size, picks the roots, sets up the design-to-frame transform and
 * hands a Painter the context, the picture cache and the statistics; encodePng then turns the
 * finished surface into bytes, which writePng stores in a file. The Painter walks the trees once
 * per global z value, saving the Cairo state around each node so that clips nest, and sets the
 * matrix afresh for what it draws. Decoded and tinted pictures stay cached between drawings, while
 * the statistics start anew with each one.
 */
#include "host/native/ScreenPicture.h"

#include <cairo.h>
#include <jpeglib.h>
#include <pango/pangocairo.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/textures/Texture.h"
#include "engine/widgets/ClippingNode.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/DrawNode.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LabelMenuItem.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/ParticleSystem.h"
#include "engine/widgets/ProgressTimer.h"
#include "engine/widgets/RichText.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/SkeletonData.h"
#include "engine/widgets/SkeletonNode.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/SpriteMenuItem.h"
#include "engine/widgets/ToggleMenuItem.h"
#include "engine/widgets/WidgetScrollView.h"
#include "gamescene/GameMapLayer.h"
#include "gamescene/NumberCube.h"

namespace hands {
namespace {

// The fonts a text is set in: fontconfig falls back from the first to whichever covers a character
// (the Latin, Cyrillic and Vietnamese of the first, Thai, Japanese, Korean and Chinese of the others).
constexpr const char* kFontFamilies =
    "DejaVu Sans, Noto Sans CJK JP, Noto Sans CJK KR, Noto Sans CJK SC, "
    "Loma, Garuda, sans-serif";
constexpr double kMagenta[3] = {1.0, 0.0, 1.0};

// Lets a unique_ptr own a Cairo surface. The deleter is not run for a null pointer, so an empty
// Surface can stand for "no pixels" in the cache.
struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// A file that cannot be opened gives the same empty string as an empty file; decodeImage then
// finds no signature in it and returns null.
std::string readFile(const std::string& path) {
    std::string bytes;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        return bytes;
    }
    char buffer[65536];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
        bytes.append(buffer, got);
    }
    std::fclose(file);
    return bytes;
}

// A read position over bytes owned by someone else: the string must outlive the Cairo call that
// reads through it, as it does in decodeImage, where both are locals.
struct PngSource {
    const std::string* bytes;
    size_t at;
};

cairo_status_t readPngBytes(void* closure, unsigned char* data, unsigned int length) {
    auto* source = static_cast<PngSource*>(closure);
    // Compares with what is left instead of adding to the position; since `at` never passes the
    // size, the subtraction cannot wrap. With 10 bytes left, a request for 16 fails as a whole and
    // copies nothing.
    if (source->bytes->size() - source->at < length) {
        return CAIRO_STATUS_READ_ERROR;
    }
    std::copy_n(source->bytes->data() + source->at, length, data);
    source->at += length;
    return CAIRO_STATUS_SUCCESS;
}

void appendPngBytes(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

// A string has nothing to flush, but the callback must exist: given a null one, libpng falls back
// to its default, which would treat the string pointer as a C file.
void flushNothing(png_structp) {}

// Serves as both the error and the warning handler. A warning ends here; after an error libpng
// goes on to jump to the setjmp point in encodePng.
void quietPng(png_structp, png_const_charp) {}

// The frame as an RGB PNG. Light compression without row filters: a 1080 × 1920 picture of flat colours
// is made in a fifth of the time of the heavier defaults, for a file a third larger. Errors come back by
// a long jump; nothing with a destructor lives between setjmp and them.
bool encodePng(cairo_surface_t* surface, std::string& out) {
    // Finishes any drawing Cairo still has pending, so that the pixels read directly below are
    // complete.
    cairo_surface_flush(surface);
    const auto width = static_cast<png_uint_32>(cairo_image_surface_get_width(surface));
    const auto height = static_cast<png_uint_32>(cairo_image_surface_get_height(surface));
    unsigned char* pixels = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, quietPng, quietPng);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // A null info covers both failures, no write struct and no info struct; destroying a null
    // write struct does nothing.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Returns 0 when first called and non-zero when libpng jumps back after an error. The output
    // may then hold the start of a PNG, which drawPng clears.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, appendPngBytes, flushNothing);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 3);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    // Cairo's pixels are 32-bit words 0xXXRRGGBB: bytes B, G, R, unused on a little-endian machine.
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    png_set_filler(png, 0, PNG_FILLER_AFTER);
    // The header promises three channels in the order R, G, B, so the filler byte is dropped and
    // the other three are swapped: the bytes 33 22 11 ff of one pixel are written as 11 22 33.
    png_set_bgr(png);
#else
    // Here the unused byte comes first and the colours already stand in the order R, G, B, so no
    // swap is needed.
    png_set_filler(png, 0, PNG_FILLER_BEFORE);
#endif
    for (png_uint_32 y = 0; y < height; ++y) {
        // Rows are found by the stride and not by four bytes times the width, because Cairo may
        // pad its rows.
        png_write_row(png, pixels + static_cast<ptrdiff_t>(y) * stride);
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

// The manager must stay the first member: libjpeg hands back only a pointer to it, and leaveJpeg
// casts that pointer to the whole struct to reach the jump buffer.
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf escape;
};

// libjpeg requires that its error exit does not return, and its default one ends the process. The
// jump turns a bad picture into a false result of decodeJpegInto instead.
void leaveJpeg(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->escape, 1);
}

// Drops warnings and trace messages, so a picture that raises nothing worse than warnings still
// counts as decoded.
void quietJpeg(j_common_ptr, int) {}

// The decoder reports through a long jump; nothing with a destructor lives between setjmp and it.
bool decodeJpegInto(const std::string& bytes, cairo_surface_t*& out) {
    jpeg_decompress_struct info;
    JpegErrors errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = leaveJpeg;
    errors.manager.emit_message = quietJpeg;
    if (setjmp(errors.escape)) {
        jpeg_destroy_decompress(&info);
        // The caller passes in a null pointer, so a non-null one here means that the error came
        // after the surface was made and that it has to be released.
        if (out) {
            cairo_surface_destroy(out);
            out = nullptr;
        }
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // Reading the header fills in a default output format, so this must come after it and before
    // the decompression starts. The loop below counts on three bytes a pixel; a picture libjpeg
    // cannot convert to RGB ends in the error jump.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const int width = static_cast<int>(info.output_width);
    const int height = static_cast<int>(info.output_height);
    out = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    if (cairo_surface_status(out) != CAIRO_STATUS_SUCCESS) {
        jpeg_abort_decompress(&info);
        jpeg_destroy_decompress(&info);
        return false;
    }
    cairo_surface_flush(out);
    unsigned char* pixels = cairo_image_surface_get_data(out);
    const int stride = cairo_image_surface_get_stride(out);
    std::vector<unsigned char> row(static_cast<size_t>(width) * 3);
    while (info.output_scanline < info.output_height) {
        unsigned char* rows[1] = {row.data()};
        const int y = static_cast<int>(info.output_scanline);
        jpeg_read_scanlines(&info, rows, 1);
        auto* target = reinterpret_cast<uint32_t*>(pixels + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = row.data() + static_cast<size_t>(x) * 3;
            // Packs the three bytes into one of Cairo's native-endian words, which needs no byte
            // order check: 12 34 56 becomes 0xff123456.
            target[x] = 0xff000000u | (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
        }
    }
    // Tells Cairo that the pixels were changed behind its back; it could otherwise go on using
    // what it had cached of the surface.
    cairo_surface_mark_dirty(out);
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

// A picture file's pixels, PNG or JPEG by its first bytes (as the texture cache reads sizes); null when
// the file cannot be read or decoded.
Surface decodeImage(const std::string& path) {
    const std::string bytes = readFile(path);
    if (bytes.size() >= 8 && bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0) {
        PngSource source{&bytes, 0};
        Surface surface(cairo_image_surface_create_from_png_stream(readPngBytes, &source));
        // Cairo reports a failed decode through an error surface and not through a null pointer,
        // so the status has to be asked. The Surface releases the error surface on the way out.
        return cairo_surface_status(surface.get()) == CAIRO_STATUS_SUCCESS ? std::move(surface) : nullptr;
    }
    if (bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xff &&
        static_cast<unsigned char>(bytes[1]) == 0xd8) {
        cairo_surface_t* out = nullptr;
        return decodeJpegInto(bytes, out) ? Surface(out) : nullptr;
    }
    return nullptr;
}

// A copy of a picture with every pixel multiplied by a colour, as the engine's colour tints a picture.
Surface tinted(cairo_surface_t* image, const engine::Color3B& tint) {
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    Surface copy(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    cairo_t* cr = cairo_create(copy.get());
    // Copying into an ARGB surface with the SOURCE operator replaces the target pixels, alpha
    // included. A JPEG's pixels, which have no alpha, arrive as opaque, so the loop below can
    // treat both kinds of picture alike.
    cairo_set_source_surface(cr, image, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(copy.get());
    unsigned char* pixels = cairo_image_surface_get_data(copy.get());
    const int stride = cairo_image_surface_get_stride(copy.get());
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(pixels + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const uint32_t p = row[x];
            // Integer arithmetic that rounds down: a channel of 200 under a tint of 128 gives 200
            // * 128 / 255 = 100. Cairo's colours are premultiplied by alpha, and as a tint can
            // only lower them, they stay within the unchanged alpha.
            const uint32_t r = ((p >> 16) & 0xff) * tint.r / 255;
            const uint32_t g = ((p >> 8) & 0xff) * tint.g / 255;
            const uint32_t b = (p & 0xff) * tint.b / 255;
            row[x] = (p & 0xff000000u) | (r << 16) | (g << 8) | b;
        }
    }
    cairo_surface_mark_dirty(copy.get());
    return copy;
}

// The six numbers go over in the same order, on the understanding that x becomes a * x + c * y +
// tx and y becomes b * x + d * y + ty, which is Cairo's own layout.
cairo_matrix_t toCairo(const engine::AffineTransform& t) {
    cairo_matrix_t m;
    cairo_matrix_init(&m, t.a, t.b, t.c, t.d, t.tx, t.ty);
    return m;
}

bool isWhite(const engine::Color3B& c) {
    return c.r == 255 && c.g == 255 && c.b == 255;
}

// One axis of a nine-slice: the source and target edges of its three slices.
struct Slices {
    double source[4];
    double target[4];
};

// Lays out one axis. A source 90 long with caps of 30, drawn 200 wide, gives source edges 0, 30,
// 60, 90 and target edges 0, 30, 170, 200: the caps keep their size and the middle stretches.
// Drawn 40 wide, the caps shrink by 40 / 60 and the target edges are 0, 20, 20, 40.
Slices slicesOf(double origin, double length, double startCap, double endCap, double drawn) {
    // The start cap is bounded first and the end cap gets at most what is left, so the edges
    // cannot cross: caps of 40 and 40 on a length of 50 become 40 and 10.
    startCap = std::clamp(startCap, 0.0, length);
    endCap = std::clamp(endCap, 0.0, length - startCap);
    // Caps wider than the drawn size shrink in proportion; the middle then vanishes.
    const double caps = startCap + endCap;
    const double shrink = caps > drawn && caps > 0.0 ? drawn / caps : 1.0;
    Slices s{{origin, origin + startCap, origin + length - endCap, origin + length},
             {0.0, startCap * shrink, drawn - endCap * shrink, drawn}};
    return s;
}

}  // namespace

// The pictures that outlive a single drawing. Entries are kept as long as the ScreenPicture is, so
// a file is read once, and a file changed on disk later is not noticed. Tinted copies are kept
// apart by path and packed colour, one copy for each tint a picture was shown in.
struct ScreenPicture::Images {
    std::map<std::string, Surface> byPath;  // a null entry: the file could not be had
    std::map<std::pair<std::string, uint32_t>, Surface> tintedByPath;
    std::set<std::string> told;  // missing pictures already logged
};

// One drawing: a Cairo context over the frame, the design-to-frame transform and the visit.
class ScreenPicture::Painter {
public:
    // The context is borrowed, and the images and statistics are held by reference, so all three
    // must outlive the Painter; the transform is copied.
    Painter(cairo_t* cr, Images& images, Stats& stats, const cairo_matrix_t& world)
        : cr_(cr), images_(images), stats_(stats), world_(world) {}

    // Draws the trees once for each global z they use, lowest first, each pass only the nodes of its
    // value: the order of the text view (tree order, then stable by global z), clipping kept.
    void draw(const std::vector<const engine::Node*>& roots) {
        // Holds each value once, in rising order: nodes at 0, 5, 0 and -1 give the passes -1, 0
        // and 5. It must be filled from every root before the first pass, since the order holds
        // across the roots.
        std::set<float> passes;
        for (const engine::Node* root : roots) {
            collectGlobalZ(root, passes);
        }
        for (float pass : passes) {
            pass_ = pass;
            for (const engine::Node* root : roots) {
                visit(root);
            }
        }
    }

private:
    // Skips hidden subtrees just as visit does, so a value used only by hidden nodes costs no
    // pass.
    static void collectGlobalZ(const engine::Node* node, std::set<float>& out) {
        if (!node->isVisible()) {
            return;
        }
        out.insert(node->getGlobalZOrder());
        for (const engine::Node* child : node->getChildren()) {
            collectGlobalZ(child, out);
        }
    }

    // Visits a node as a painter would: the children with a negative local z, the node itself,
    // then the other children. The first loop stops at the first child that is not negative, so it
    // needs the children sorted by local z. A node of another pass draws nothing of its own but is
    // still clipped and descended into, because its children may belong to this pass.
    void visit(const engine::Node* node) {
        if (!node->isVisible()) {
            return;
        }
        // A Cairo clip can only be narrowed, and restoring the saved state is what widens it
        // again. Every way out after this line therefore needs its cairo_restore, or the clip
        // would carry over to the siblings.
        cairo_save(cr_);
        clipChildren(node);
        // An exact float comparison is enough here, since the pass values were taken from the same
        // getter.
        const bool mine = node->getGlobalZOrder() == pass_;
        const auto& children = node->getChildren();
        size_t i = 0;
        for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
            visit(children[i]);
        }
        if (auto* cube = dynamic_cast<const NumberCube*>(node)) {
            if (mine) {
                drawCell(cube);
            }
            cairo_restore(cr_);
            return;  // the cell stands for its pictures
        }
        if (mine) {
            drawOwn(node);
        }
        for (; i < children.size(); ++i) {
            visit(children[i]);
        }
        cairo_restore(cr_);
    }

    // The node's space: x to the right and y up, in design points.
    void useNodeSpace(const engine::Node* node) {
        // cairo_matrix_multiply applies its first matrix first: node to design points, then design
        // points to frame pixels. The result replaces the context's matrix and is not added to it,
        // because the node-to-world transform already includes the ancestors. Clips set earlier
        // are unaffected by the change of matrix.
        const cairo_matrix_t local = toCairo(node->getNodeToWorldTransform());
        cairo_matrix_t m;
        cairo_matrix_multiply(&m, &local, &world_);
        cairo_set_matrix(cr_, &m);
    }

    // A box of the node's space seen from its top left corner with y down, as pictures and texts are.
    void useBoxSpace(const engine::Node* node, double height) {
        // In a box 50 high, the point (0, 0) now falls on the node's (0, 50) and (0, 50) on the
        // node's (0, 0). Without the turn, pictures and glyphs would come out upside down.
        useNodeSpace(node);
        cairo_translate(cr_, 0.0, height);
        cairo_scale(cr_, 1.0, -1.0);
    }

    static double alphaOf(const engine::Node* node) { return node->getDisplayedOpacity() / 255.0; }

    // Narrows the clip for a node and everything below it, its own drawing included. For a
    // clipping node only the stencil's content box counts, turned and scaled as the stencil is,
    // and not the pixels the stencil shows; without a stencil nothing is clipped. Scroll views
    // clip to their own box.
    void clipChildren(const engine::Node* node) {
        const engine::Node* box = nullptr;
        bool inverted = false;
        if (auto* clipping = dynamic_cast<const engine::ClippingNode*>(node)) {
            box = clipping->getStencil();
            inverted = clipping->isInverted();
            if (!box) {
                return;
            }
            // The stencil is the node's own part, placed in its space.
            useNodeSpace(node);
            const engine::AffineTransform local = box->getNodeToParentTransform();
            const cairo_matrix_t m = toCairo(local);
            cairo_transform(cr_, &m);
            clipTo(box->getContentSize(), inverted);
            return;
        }
        if (dynamic_cast<const engine::ScrollView*>(node) ||
            dynamic_cast<const engine::WidgetScrollView*>(node)) {
            useNodeSpace(node);
            clipTo(node->getContentSize(), false);
        }
    }

    void clipTo(const engine::Size& size, bool inverted) {
        cairo_new_path(cr_);
        if (inverted) {
            // The outer rectangle is set in frame pixels and covers any frame, as drawPng accepts
            // no side above kMaxSide. The path is not part of the saved state, so it survives the
            // restore, which brings back the node's matrix for the inner rectangle.
            cairo_save(cr_);
            cairo_identity_matrix(cr_);
            cairo_rectangle(cr_, -1.0, -1.0, kMaxSide + 2.0, kMaxSide + 2.0);
            cairo_restore(cr_);
            // By the even-odd rule a point inside both rectangles is outside the shape, which
            // leaves everything but the stencil's box. With the winding rule the hole could be
            // filled in.
            cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
        }
        cairo_rectangle(cr_, 0.0, 0.0, size.width, size.height);
        cairo_clip(cr_);
        cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
    }

    // Draws what the node itself shows, without its children. The first matching type wins, so the
    // order of the tests matters wherever one type derives from another: a nine-slice is caught as
    // a Sprite, and drawPicture tells it apart. A node of none of these types draws nothing. At
    // zero opacity only this node's own part is skipped; visit still goes on to the children.
    void drawOwn(const engine::Node* node) {
        if (node->getDisplayedOpacity() == 0) {
            return;
        }
        const engine::Size size = node->getContentSize();
        if (auto* layer = dynamic_cast<const engine::ColorLayer*>(node)) {
            const engine::Color3B c = layer->getDisplayedColor();
            useNodeSpace(node);
            cairo_rectangle(cr_, 0.0, 0.0, size.width, size.height);
            cairo_set_source_rgba(cr_, c.r / 255.0, c.g / 255.0, c.b / 255.0, alphaOf(node));
            cairo_fill(cr_);
            return;
        }
        if (auto* sprite = dynamic_cast<const engine::Sprite*>(node)) {
            drawPicture(node, sprite, size, alphaOf(node), node->getDisplayedColor());
            return;
        }
        if (auto* button = dynamic_cast<const engine::ControlButton*>(node)) {
            // The background fills the button's whole box and takes the button's colour and
            // opacity. The title comes second, so that it lies on top.
            if (const engine::NineSliceSprite* background = button->getCurrentBackground()) {
                drawPicture(node, background, size, alphaOf(node), node->getDisplayedColor());
            }
            if (const engine::Label* title = button->getTitleLabel()) {
                drawPart(node, title);
            }
            return;
        }
        if (auto* toggle = dynamic_cast<const engine::ToggleMenuItem*>(node)) {
            if (const engine::Node* selected = toggle->getSelectedItem()) {
                drawPart(node, selected);
            }
            return;
        }
        if (auto* item = dynamic_cast<const engine::SpriteMenuItem*>(node)) {
            if (const engine::Node* image = item->getCurrentImage()) {
                drawPart(node, image);
            }
            return;
        }
        if (auto* item = dynamic_cast<const engine::LabelMenuItem*>(node)) {
            if (const engine::Label* label = item->getLabel()) {
                drawPart(node, label);
            }
            return;
        }
        if (auto* progress = dynamic_cast<const engine::ProgressTimer*>(node)) {
            drawProgress(progress);
            return;
        }
        if (auto* label = dynamic_cast<const engine::Label*>(node)) {
            drawLabel(node, label, alphaOf(node));
            return;
        }
        if (auto* rich = dynamic_cast<const engine::RichText*>(node)) {
            drawRichText(rich);
            return;
        }
        if (auto* drawing = dynamic_cast<const engine::DrawNode*>(node)) {
            drawSegments(drawing);
            return;
        }
        if (auto* skeleton = dynamic_cast<const engine::SkeletonNode*>(node)) {
            // The data is asked for its file name only when the skeleton is not inert.
            drawStandIn(node, skeleton->isInert() ? "skeleton" : skeleton->getData()->getJsonFile());
            return;
        }
        if (auto* particles = dynamic_cast<const engine::ParticleSystem*>(node)) {
            drawStandIn(node, particles->getFile());
        }
    }

    // An own part (a menu item's picture or label, a button's title) shown in its owner's box: the part
    // is no child, so it is placed at the owner's origin, or centred when it is a text.
    void drawPart(const engine::Node* owner, const engine::Node* part) {
        if (!part->isVisible()) {
            return;
        }
        // The part is outside the tree, so its own opacity is combined with the owner's displayed
        // one here: 128 on both gives about 0.25. The colours are multiplied for the same reason.
        const double alpha = alphaOf(owner) * part->getOpacity() / 255.0;
        if (auto* sprite = dynamic_cast<const engine::Sprite*>(part)) {
            drawPicture(owner, sprite, owner->getContentSize(), alpha,
                        multiply(owner->getDisplayedColor(), part->getColor()));
            return;
        }
        if (auto* label = dynamic_cast<const engine::Label*>(part)) {
            drawLabel(owner, label, alpha);
        }
    }

    // Treats each channel as a fraction of 255 and rounds down: 128 times 128 gives 64, and white
    // leaves the other colour as it is.
    static engine::Color3B multiply(const engine::Color3B& a, const engine::Color3B& b) {
        return engine::Color3B{static_cast<uint8_t>(a.r * b.r / 255), static_cast<uint8_t>(a.g * b.g / 255),
                               static_cast<uint8_t>(a.b * b.b / 255)};
    }

    // The pixels of a sprite's texture, tinted; null when they cannot be had (then told once).
    cairo_surface_t* pixelsOf(const engine::Sprite* sprite, const engine::Color3B& tint) {
        // The returned surface belongs to the cache, so the caller must not destroy it.
        const engine::Texture* texture = sprite->getTexture();
        if (!texture) {
            return nullptr;
        }
        // The prefix keeps the name of a texture without a file from meeting a real path in the
        // same map.
        const std::string key = texture->isVirtual() ? "virtual:" + texture->name() : texture->path();
        auto found = images_.byPath.find(key);
        if (found == images_.byPath.end()) {
            // A failed decode is stored as well, as a null entry, so a broken or missing file is
            // tried once and not at each drawing.
            found = images_.byPath.emplace(key, texture->isVirtual() ? nullptr : decodeImage(texture->path()))
                        .first;
        }
        if (!found->second) {
            // Counts every attempt to draw the picture, in every place it appears, whereas the log
            // line comes once per picture.
            ++stats_.missingPictures;
            if (images_.told.insert(key).second) {
                engine::Log::error(
                    "ScreenPicture: no pixels for the picture \"%s\"%s; drawn as a magenta box",
                    texture->isVirtual() ? texture->name().c_str() : texture->path().c_str(),
                    texture->isVirtual() ? " (a texture without a file)" : "");
            }
            return nullptr;
        }
        if (isWhite(tint)) {
            return found->second.get();
        }
        // Packs the tint into one number for the key: (255, 128, 0) becomes 0xff8000. White never
        // gets this far, as it would only make an identical copy.
        const uint32_t colour = (uint32_t{tint.r} << 16) | (uint32_t{tint.g} << 8) | tint.b;
        // On first use the lookup itself creates an empty Surface under the key, which is then
        // filled in place through the reference.
        Surface& copy = images_.tintedByPath[{key, colour}];
        if (!copy) {
            copy = tinted(found->second.get(), tint);
        }
        return copy.get();
    }

    // A sprite's picture (its texture rectangle, flips, nine slices) in a box of `size` of `owner`'s space.
    void drawPicture(const engine::Node* owner, const engine::Sprite* sprite, const engine::Size& size,
                     double alpha, const engine::Color3B& tint) {
        if (size.width <= 0.0f || size.height <= 0.0f || !sprite->getTexture()) {
            return;
        }
        // Set before the pixels are looked up, because drawMissing expects box space too.
        useBoxSpace(owner, size.height);
        cairo_surface_t* pixels = pixelsOf(sprite, tint);
        if (!pixels) {
            drawMissing(
                size,
                sprite->getTexture()->isVirtual() ? sprite->getTextureName() : sprite->getTexture()->path(),
                alpha);
            return;
        }
        // Mirrors within the box: in a width of 100, what would land at 30 lands at 70. The matrix
        // is not put back here, as the next thing drawn sets its own.
        if (sprite->isFlippedX()) {
            cairo_translate(cr_, size.width, 0.0);
            cairo_scale(cr_, -1.0, 1.0);
        }
        if (sprite->isFlippedY()) {
            cairo_translate(cr_, 0.0, size.height);
            cairo_scale(cr_, 1.0, -1.0);
        }
        const engine::Rect rect = sprite->getTextureRect();
        const auto* nine = dynamic_cast<const engine::NineSliceSprite*>(sprite);
        double left = 0.0, right = 0.0, top = 0.0, bottom = 0.0;
        if (nine) {
            const engine::NineSliceSprite::Insets& insets = nine->getInsets();
            if (insets.form == engine::NineSliceSprite::Insets::Form::Widths) {
                left = insets.left, right = insets.right, top = insets.top, bottom = insets.bottom;
            } else if (insets.form == engine::NineSliceSprite::Insets::Form::CentreRect &&
                       insets.centre.size.width > 0.0f && insets.centre.size.height > 0.0f) {
                // The centre rectangle is measured from the top left of the texture rectangle, and
                // what remains on each side becomes a cap: in a picture 60 wide, a centre starting
                // at 20 and 10 wide leaves caps of 20 and 30.
                left = insets.centre.origin.x;
                top = insets.centre.origin.y;
                right = rect.size.width - insets.centre.origin.x - insets.centre.size.width;
                bottom = rect.size.height - insets.centre.origin.y - insets.centre.size.height;
            } else {
                // No insets given: the middle third of each side stretches.
                left = right = rect.size.width / 3.0;
                top = bottom = rect.size.height / 3.0;
            }
        }
        const Slices x = slicesOf(rect.origin.x, rect.size.width, left, right, size.width);
        const Slices y = slicesOf(rect.origin.y, rect.size.height, top, bottom, size.height);
        // A plain sprite goes through the same loop as a single piece: the whole texture rectangle
        // onto the whole box, with the slices computed above left unread.
        const int pieces = nine ? 3 : 1;
        for (int row = 0; row < pieces; ++row) {
            for (int column = 0; column < pieces; ++column) {
                const double sx0 = nine ? x.source[column] : rect.origin.x;
                const double sx1 = nine ? x.source[column + 1] : rect.origin.x + rect.size.width;
                const double sy0 = nine ? y.source[row] : rect.origin.y;
                const double sy1 = nine ? y.source[row + 1] : rect.origin.y + rect.size.height;
                const double tx0 = nine ? x.target[column] : 0.0;
                const double tx1 = nine ? x.target[column + 1] : size.width;
                const double ty0 = nine ? y.target[row] : 0.0;
                const double ty1 = nine ? y.target[row + 1] : size.height;
                // Leaves out pieces with nothing in them, such as a middle squeezed to nothing by
                // its caps. This also keeps the divisions by the source size below away from zero.
                if (sx1 - sx0 <= 0.0 || sy1 - sy0 <= 0.0 || tx1 - tx0 <= 0.0 || ty1 - ty0 <= 0.0) {
                    continue;
                }
                // A slice of its own, so that a stretched slice does not blur in its neighbour's pixels.
                Surface slice(cairo_surface_create_for_rectangle(pixels, sx0, sy0, sx1 - sx0, sy1 - sy0));
                // Each piece gets its own clip, shift and scale; without the save and restore they
                // would pile up from one piece to the next.
                cairo_save(cr_);
                cairo_rectangle(cr_, tx0, ty0, tx1 - tx0, ty1 - ty0);
                cairo_clip(cr_);
                cairo_translate(cr_, tx0, ty0);
                // Stretches the slice to its place: a middle 30 wide that has to fill 140 is
                // scaled by about 4.67.
                cairo_scale(cr_, (tx1 - tx0) / (sx1 - sx0), (ty1 - ty0) / (sy1 - sy0));
                cairo_set_source_surface(cr_, slice.get(), 0.0, 0.0);
                // Repeats the slice's edge pixels where the filter samples beyond it, so that
                // scaled edges do not fade into transparency and leave seams. The padding would go
                // on without end, which is why the piece was clipped first.
                cairo_pattern_set_extend(cairo_get_source(cr_), CAIRO_EXTEND_PAD);
                cairo_paint_with_alpha(cr_, alpha);
                cairo_restore(cr_);
            }
        }
    }

    // In box space: a magenta box with the picture's name.
    void drawMissing(const engine::Size& size, const std::string& name, double alpha) {
        cairo_rectangle(cr_, 0.0, 0.0, size.width, size.height);
        cairo_set_source_rgba(cr_, kMagenta[0], kMagenta[1], kMagenta[2], alpha);
        cairo_fill(cr_);
        // The name is set at a quarter of the box's height, held between 8 and 24: a height of 60
        // gives 15, one of 200 gives 24 and one of 20 gives 8.
        drawText(name, std::min(24.0, std::max(8.0, size.height / 4.0)), size, engine::TextHAlignment::Center,
                 engine::TextVAlignment::Center, 0.0, 0.0, 0.0, alpha, true);
    }

    // Where a label sits in its node: its content box, or for a label inside a button the button's box.
    void drawLabel(const engine::Node* owner, const engine::Label* label, double alpha) {
        const std::vector<std::string>& lines = label->getLines();
        std::string text;
        for (size_t i = 0; i < lines.size(); ++i) {
            text += (i == 0 ? "" : "\n") + lines[i];
        }
        // A text of nothing but spaces and line breaks is not drawn, and so is not counted among
        // the texts either.
        if (text.find_first_not_of(" \n") == std::string::npos) {
            return;
        }
        const engine::Size size = owner->getContentSize();
        // drawOwn passes the label as its own owner, while drawPart passes the button or menu
        // item. In the second case the text is centred in the owner's box, and the owner's colour
        // has to be multiplied in, since the label is not in the tree.
        const bool inButton = owner != label;
        engine::Color3B colour =
            inButton ? multiply(owner->getDisplayedColor(), label->getColor()) : label->getDisplayedColor();
        const engine::Color4B& textColour = label->getTextColor();
        // The text colour is one more factor on top of the node's colour, and its alpha is applied
        // to the opacity in the call below.
        colour = multiply(colour, engine::Color3B{textColour.r, textColour.g, textColour.b});
        useBoxSpace(owner, size.height);
        drawText(text, label->getUsedFontSize(), size,
                 inButton ? engine::TextHAlignment::Center : label->getHorizontalAlignment(),
                 inButton ? engine::TextVAlignment::Center : label->getVerticalAlignment(), colour.r / 255.0,
                 colour.g / 255.0, colour.b / 255.0, alpha * textColour.a / 255.0, false);
    }

    void drawRichText(const engine::RichText* rich) {
        rich->getContentSize();  // formats a changed text
        std::string text;
        PangoAttrList* attributes = pango_attr_list_new();
        const engine::Color3B node = rich->getDisplayedColor();
        for (const engine::RichTextElement& element : rich->getElements()) {
            if (element.text.empty()) {
                continue;
            }
            // Pango's attribute ranges are byte offsets into the UTF-8 text with the end excluded,
            // which is what size() counts. "Hi " followed by "é" gives the ranges 0 to 3 and 3 to
            // 5.
            const auto start = static_cast<guint>(text.size());
            text += element.text;
            const auto end = static_cast<guint>(text.size());
            const engine::Color3B c = multiply(node, element.color);
            // Pango's channels have 16 bits; multiplying by 257 maps 0 to 0 and 255 to exactly
            // 65535.
            PangoAttribute* colour =
                pango_attr_foreground_new(static_cast<guint16>(c.r * 257), static_cast<guint16>(c.g * 257),
                                          static_cast<guint16>(c.b * 257));
            PangoAttribute* size =
                pango_attr_size_new_absolute(static_cast<int>(element.fontSize * PANGO_SCALE));
            colour->start_index = size->start_index = start;
            colour->end_index = size->end_index = end;
            // The list takes ownership of each attribute, so they are not freed one by one;
            // releasing the list at the end does it, on the path with an empty text as well.
            pango_attr_list_insert(attributes, colour);
            pango_attr_list_insert(attributes, size);
        }
        if (!text.empty()) {
            const engine::Size box = rich->getContentSize();
            useBoxSpace(rich, box.height);
            // Every byte of the text lies in some element's range, so the size of 12 given here is
            // overridden throughout by the elements' own sizes.
            PangoLayout* layout = newLayout(text, 12.0);
            pango_layout_set_attributes(layout, attributes);
            // The elements bring no line breaks worked out beforehand, unlike a label's lines, so
            // Pango wraps them at the box's width, inside a word if it has to.
            pango_layout_set_width(layout, static_cast<int>(box.width * PANGO_SCALE));
            pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
            pango_layout_set_alignment(
                layout, rich->getHorizontalAlignment() == engine::TextHAlignment::Center  ? PANGO_ALIGN_CENTER
                        : rich->getHorizontalAlignment() == engine::TextHAlignment::Right ? PANGO_ALIGN_RIGHT
                                                                                          : PANGO_ALIGN_LEFT);
            countUnknown(layout);
            cairo_set_source_rgba(cr_, 1.0, 1.0, 1.0, alphaOf(rich));
            cairo_push_group(cr_);
            pango_cairo_show_layout(cr_, layout);
            cairo_pop_group_to_source(cr_);
            cairo_paint_with_alpha(cr_, alphaOf(rich));
            g_object_unref(layout);
        }
        pango_attr_list_unref(attributes);
    }

    // Makes a layout that the caller must release with g_object_unref. Pango takes the context's
    // matrix into account when the layout is created, so the box space has to be set before this
    // is called.
    PangoLayout* newLayout(const std::string& text, double size) {
        PangoLayout* layout = pango_cairo_create_layout(cr_);
        PangoFontDescription* font = pango_font_description_from_string(kFontFamilies);
        // The absolute size is in units of the current space, here design points, and does not
        // depend on a screen resolution; the matrix scales it to the frame. The lower bound of 1
        // catches zero and negative sizes.
        pango_font_description_set_absolute_size(font, std::max(1.0, size) * PANGO_SCALE);
        pango_layout_set_font_description(layout, font);
        pango_font_description_free(font);
        pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
        return layout;
    }

    // Counts a text along with the characters for which none of the fonts has a glyph. Called for
    // the game's own texts, so that the figures say nothing about the painter's notes.
    void countUnknown(PangoLayout* layout) {
        ++stats_.texts;
        stats_.unknownGlyphs += pango_layout_get_unknown_glyphs_count(layout);
    }

    // In box space: lines of text aligned in a box (the engine's line breaks are kept, so a text breaks
    // where the text view shows it breaking).
    void drawText(const std::string& text, double size, const engine::Size& box, engine::TextHAlignment h,
                  engine::TextVAlignment v, double r, double g, double b, double alpha, bool ownNote) {
        PangoLayout* layout = newLayout(text, size);
        pango_layout_set_alignment(layout, h == engine::TextHAlignment::Center  ? PANGO_ALIGN_CENTER
                                           : h == engine::TextHAlignment::Right ? PANGO_ALIGN_RIGHT
                                                                                : PANGO_ALIGN_LEFT);
        // The painter's own notes, such as picture names, file names and cell digits, are left out
        // of the statistics.
        if (!ownNote) {
            countUnknown(layout);
        }
        int width = 0, height = 0;
        // The size comes in Pango units. No width is set on the layout, so the alignment above
        // only arranges the lines against the longest one; the offsets below place the whole block
        // in the box. In a box 200 wide, a block of 120 starts at 40 when centred and at 80 when
        // aligned right.
        pango_layout_get_size(layout, &width, &height);
        const double w = static_cast<double>(width) / PANGO_SCALE;
        const double hgt = static_cast<double>(height) / PANGO_SCALE;
        // A block larger than the box gets a negative offset when centred or aligned to the far
        // side, and so sticks out of the box; it is neither shrunk nor clipped here.
        const double x = h == engine::TextHAlignment::Center  ? (box.width - w) / 2.0
                         : h == engine::TextHAlignment::Right ? box.width - w
                                                              : 0.0;
        const double y = v == engine::TextVAlignment::Center   ? (box.height - hgt) / 2.0
                         : v == engine::TextVAlignment::Bottom ? box.height - hgt
                                                               : 0.0;
        cairo_move_to(cr_, x, y);
        cairo_set_source_rgba(cr_, r, g, b, alpha);
        pango_cairo_show_layout(cr_, layout);
        g_object_unref(layout);
    }

    void drawProgress(const engine::ProgressTimer* progress) {
        const engine::Sprite* sprite = progress->getSprite();
        const engine::Size size = progress->getContentSize();
        const double p = progress->getPercentage() / 100.0;
        // At zero or below nothing is shown. A value above 100 is bounded further down, by the
        // span of a bar and by the sweep of a circle.
        if (!sprite || p <= 0.0 || size.width <= 0.0f || size.height <= 0.0f) {
            return;
        }
        // visit restores its state only after the node's remaining children are drawn, so without
        // this save the progress clip would cut them too.
        cairo_save(cr_);
        useBoxSpace(progress, size.height);
        const engine::Vec2 mid = progress->getMidpoint();
        if (progress->getType() == engine::ProgressTimer::Type::Bar) {
            // Along each axis the shown part grows from the midpoint by the change rate; an axis whose
            // rate is 0 shows whole.
            const engine::Vec2 rate = progress->getBarChangeRate();
            // Gives the shown stretch of one axis as fractions of its length. At p = 0.25 and rate
            // 1, a midpoint of 0.5 gives 0.375 to 0.625. A midpoint of 0 first gives -0.125 to
            // 0.125 and is then pushed inside, to 0 to 0.25, so the bar grows from its end. Rate 0
            // gives a half of 0.5, which is the whole axis for any midpoint.
            auto span = [p](double m, double r, double& lo, double& hi) {
                const double half = ((1.0 - r) + p * r) / 2.0;
                lo = m - half, hi = m + half;
                if (lo < 0.0)
                    hi -= lo, lo = 0.0;
                if (hi > 1.0)
                    lo -= hi - 1.0, hi = 1.0;
                lo = std::max(lo, 0.0);
            };
            double x0, x1, y0, y1;
            span(mid.x, rate.x, x0, x1);
            span(mid.y, rate.y, y0, y1);
            // Box space runs y down; the midpoint's y runs up.
            cairo_rectangle(cr_, x0 * size.width, (1.0 - y1) * size.height, (x1 - x0) * size.width,
                            (y1 - y0) * size.height);
        } else {
            // A sweep from twelve o'clock, clockwise (counter-clockwise when reversed).
            const double cx = mid.x * size.width, cy = (1.0 - mid.y) * size.height;
            // Twice the box's diagonal, so that with a midpoint in the box the arc runs outside it
            // and only the two straight edges of the wedge cut the picture.
            const double radius = std::hypot(size.width, size.height) * 2.0;
            // With y running down, angles grow clockwise and a negative quarter turn points up. At
            // 25 percent the sweep is another quarter turn and ends at three o'clock.
            const double start = -M_PI / 2.0;
            const double sweep = 2.0 * M_PI * std::min(p, 1.0);
            cairo_move_to(cr_, cx, cy);
            if (progress->isReverseDirection()) {
                cairo_arc_negative(cr_, cx, cy, radius, start, start - sweep);
            } else {
                cairo_arc(cr_, cx, cy, radius, start, start + sweep);
            }
            cairo_close_path(cr_);
        }
        cairo_clip(cr_);
        // The clip is already fixed in the frame, so a flip applied to the sprite inside
        // drawPicture turns the picture but not the direction of the progress.
        drawPicture(progress, sprite, size, alphaOf(progress),
                    multiply(progress->getDisplayedColor(), sprite->getColor()));
        cairo_restore(cr_);
    }

    void drawSegments(const engine::DrawNode* drawing) {
        useNodeSpace(drawing);
        for (const engine::DrawNode::Segment& segment : drawing->getSegments()) {
            // The segment's colour is already in fractions of 1 and is not divided by 255, unlike
            // the node colours elsewhere.
            cairo_set_source_rgba(cr_, segment.color.r, segment.color.g, segment.color.b,
                                  segment.color.a * alphaOf(drawing));
            // The width is twice the radius and at least 1. Thanks to the round caps, a segment
            // whose two ends meet still shows, as a dot.
            cairo_set_line_width(cr_, std::max(1.0, 2.0 * segment.radius));
            cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
            cairo_move_to(cr_, segment.from.x, segment.from.y);
            cairo_line_to(cr_, segment.to.x, segment.to.y);
            cairo_stroke(cr_);
        }
    }

    // A node with no renderer here (a skeleton, particles): a box of its size, or a marker at a 0 × 0 node,
    // with its file's name.
    void drawStandIn(const engine::Node* node, const std::string& file) {
        engine::Size size = node->getContentSize();
        const bool marker = size.width <= 0.0f || size.height <= 0.0f;
        const double alpha = alphaOf(node);
        useNodeSpace(node);
        if (marker) {
            // A marker keeps its size on screen, whatever the node's scale.
            size = engine::Size(160.0f, 40.0f);
            // A shift of -80 and -20 puts the marker's centre on the node's origin.
            cairo_translate(cr_, -size.width / 2.0, -size.height / 2.0);
        }
        // The same turn as in useBoxSpace, done by hand because the size may have just been
        // replaced by the marker's.
        cairo_translate(cr_, 0.0, size.height);
        cairo_scale(cr_, 1.0, -1.0);
        cairo_rectangle(cr_, 0.0, 0.0, size.width, size.height);
        cairo_set_source_rgba(cr_, 0.2, 0.8, 1.0, 0.25 * alpha);
        // Keeps the path, so that the outline below is drawn on the same rectangle.
        cairo_fill_preserve(cr_);
        cairo_set_source_rgba(cr_, 0.0, 0.5, 0.8, alpha);
        cairo_set_line_width(cr_, 2.0);
        cairo_stroke(cr_);
        // Shows the last part of the path: "effects/star.plist" gives "star.plist", and a name
        // without a slash is used whole.
        const size_t slash = file.find_last_of('/');
        drawText(slash == std::string::npos ? file : file.substr(slash + 1), 14.0, size,
                 engine::TextHAlignment::Center, engine::TextVAlignment::Center, 0.0, 0.3, 0.5, alpha, true);
    }

    // A cell of the board: its digit on its state's colour, as the text view's grid tells them apart.
    void drawCell(const NumberCube* cube) {
        if (cube->getDisplayedOpacity() == 0) {
            return;
        }
        const GameMapLayer* board = boardOf(cube);
        // The board knows more states than the cube itself; a cube outside any board can only be
        // told apart as enabled or not.
        const GameMapLayer::CellShown shown =
            board ? board->getCellShown(cube->getRow(), cube->getColumn())
                  : (cube->isEnabled() ? GameMapLayer::CellShown::Live : GameMapLayer::CellShown::Dead);
        struct Look {
            double fill[3];
            double ink[3];
        };
        Look look{{0.96, 0.95, 0.90}, {0.15, 0.20, 0.35}};  // live
        switch (shown) {
            case GameMapLayer::CellShown::Dead:
                look = {{0.82, 0.82, 0.82}, {0.60, 0.60, 0.60}};
                break;
            case GameMapLayer::CellShown::Selected:
                look = {{1.00, 0.80, 0.25}, {0.35, 0.20, 0.00}};
                break;
            case GameMapLayer::CellShown::Hinted:
                look = {{0.55, 0.90, 0.45}, {0.05, 0.30, 0.05}};
                break;
            case GameMapLayer::CellShown::Guide:
                look = {{0.55, 0.75, 1.00}, {0.05, 0.15, 0.45}};
                break;
            // These two keep the look set above, so an empty cell has the colours of a live one.
            case GameMapLayer::CellShown::Live:
            case GameMapLayer::CellShown::Empty:
                break;
        }
        const engine::Size size = cube->getContentSize();
        if (size.width <= 0.0f || size.height <= 0.0f) {
            return;
        }
        const double alpha = alphaOf(cube);
        useBoxSpace(cube, size.height);
        // Leaves a rim of 5 percent of the shorter side, so that cells lying side by side show a
        // gap between them.
        const double inset = std::min(size.width, size.height) * 0.05;
        cairo_rectangle(cr_, inset, inset, size.width - 2.0 * inset, size.height - 2.0 * inset);
        cairo_set_source_rgba(cr_, look.fill[0], look.fill[1], look.fill[2], alpha);
        cairo_fill(cr_);
        drawText(std::to_string(cube->getNumber()), size.height * 0.6, size, engine::TextHAlignment::Center,
                 engine::TextVAlignment::Center, look.ink[0], look.ink[1], look.ink[2], alpha, true);
        if (cube->getCubeType() == kCubeCollectItem) {
            // A collect item: a dot in the top right corner, the text view's "*".
            cairo_arc(cr_, size.width * 0.8, size.height * 0.2, size.height * 0.1, 0.0, 2.0 * M_PI);
            cairo_set_source_rgba(cr_, 0.90, 0.20, 0.50, alpha);
            cairo_fill(cr_);
        }
    }

    // Looks for the nearest board above the node. Null when there is none, which drawCell allows
    // for.
    static const GameMapLayer* boardOf(const engine::Node* node) {
        for (const engine::Node* up = node->getParent(); up; up = up->getParent()) {
            if (auto* board = dynamic_cast<const GameMapLayer*>(up)) {
                return board;
            }
        }
        return nullptr;
    }

    cairo_t* cr_;
    Images& images_;
    Stats& stats_;
    // Turns design points with y up into frame pixels with y down; useNodeSpace applies it after
    // each node's own transform.
    cairo_matrix_t world_;
    // The global z value being drawn now, set by draw before each walk and compared in visit.
    float pass_ = 0.0f;
};

ScreenPicture::ScreenPicture() : images_(std::make_unique<Images>()) {}

// Defined here, where Images is a complete type; a unique_ptr cannot destroy a type that is only
// declared.
ScreenPicture::~ScreenPicture() = default;

bool ScreenPicture::drawPng(const engine::Node* root, int width, int height, std::string& png,
                            std::string& error) {
    // The statistics and the output are cleared before any check, so a failed call leaves an empty
    // PNG and no figures from the drawing before it.
    stats_ = Stats();
    png.clear();
    // Checked before the surface is made. The inverted clip in clipTo also counts on no side being
    // longer than kMaxSide.
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
        error = "the frame size " + std::to_string(width) + "x" + std::to_string(height) +
                " is out of range (1 to " + std::to_string(kMaxSide) + " a side)";
        return false;
    }
    engine::Director* director = engine::Director::getInstance();
    std::vector<const engine::Node*> roots;
    // A given root is drawn alone. Otherwise the running scene comes first and the notification
    // node second, so that the latter lies on top within the same pass.
    if (root) {
        roots.push_back(root);
    } else if (director->getRunningScene()) {
        roots.push_back(director->getRunningScene());
        if (const engine::Node* notification = director->getNotificationNode()) {
            roots.push_back(notification);
        }
    }
    if (roots.empty()) {
        error = "no scene is running";
        return false;
    }
    const engine::Size design = director->getWinSize();
    // The scale below divides by both sides.
    if (design.width <= 0.0f || design.height <= 0.0f) {
        error = "the window has no size";
        return false;
    }
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
    cairo_t* cr = cairo_create(surface.get());
    // Painted before the clip is set, so that the bars around the design area are black as well.
    cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
    cairo_paint(cr);
    // The design size scaled to the frame, its aspect kept and centred (as the view shows it all).
    const double scale =
        std::min(width / static_cast<double>(design.width), height / static_cast<double>(design.height));
    // A design of 640 by 960 in a frame of 1080 by 1920 is scaled by the smaller of 1.6875 and 2.
    // It fills the width and is 1620 high, which leaves bars of 150 above and below.
    const double offsetX = (width - design.width * scale) / 2.0;
    const double offsetY = (height - design.height * scale) / 2.0;
    cairo_matrix_t world;
    // The negative scale turns y over: in that example, design y 0 lands on row 1770 and y 960 on
    // row 150.
    cairo_matrix_init(&world, scale, 0.0, 0.0, -scale, offsetX, offsetY + design.height * scale);
    // Keeps nodes that reach beyond the design area out of the bars.
    cairo_rectangle(cr, offsetX, offsetY, design.width * scale, design.height * scale);
    cairo_clip(cr);
    {
        Painter painter(cr, *images_, stats_, world);
        painter.draw(roots);
    }
    // A Cairo context keeps its first error and ignores further drawing, so one check at the end
    // covers the whole visit. It must be read before the context is destroyed.
    const cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    if (status != CAIRO_STATUS_SUCCESS) {
        error = std::string("drawing failed: ") + cairo_status_to_string(status);
        return false;
    }
    if (!encodePng(surface.get(), png)) {
        png.clear();
        error = "the PNG could not be made";
        return false;
    }
    return true;
}

bool ScreenPicture::writePng(const std::string& file, int width, int height, std::string& error) {
    std::string png;
    // Without a root, so the running scene is drawn. When that fails, the file has not been
    // touched.
    if (!drawPng(nullptr, width, height, png, error)) {
        return false;
    }
    if (!engine::AtomicFile::write(file, png)) {
        error = "cannot write " + file;
        return false;
    }
    return true;
}

}  // namespace hands
