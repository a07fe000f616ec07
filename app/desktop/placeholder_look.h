#pragma once
// The placeholder look: every shape a box, filled with the colour of its state, else the colour its
// name holds or is picked for it (look_model.h), outlined (gold where the player can tap, and a second
// frame inside while the player has it selected), saying in plain words what it is and what state it
// is in. A pixel is drawn for the box that a tap at its middle reaches. A caption that does not fit
// its box shows in full beside the box under the pointer; the pointer carries the caption of the item
// held. The debug look shows instance names, frame numbers and GameRoot's label instead of captions.
// A notice (a failed save) can cover the top of the screen.
// The window and the screenshot draw through this one class. Working out what a frame shows (its
// picture) comes apart from painting it, so the window paints only a picture that changed.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "app/desktop/caption_layout.h"
#include "app/desktop/look_model.h"
#include "app/desktop/picture.h"
#include "app/desktop/text_painter.h"
#include "platform/runtime.h"

namespace app {

// Where the pointer is, as far as the look cares (logical pixels).
struct PointerView {
    bool inside = false;   // over the screen
    double x = 0, y = 0;
    bool reveal = false;   // show in full what the box under it says (a mouse resting, a long press)
    bool carries = false;  // it carries the caption of the item held (a mouse pointer)
    bool operator==(const PointerView&) const = default;
};

struct LookOptions {
    bool debug = false;
    PointerView pointer;
};

// One box as drawn.
struct DrawnBox {
    const rt::Clip* clip = nullptr;
    rt::Rect rect;  // on screen, in whole logical pixels
    Rgb fill;
    BoxLook look;
    BoxText text;
    std::optional<rt::Rect> captionAt, badgeAt;  // where its caption and its badge were drawn
};

class PlaceholderLook {
public:
    // Draws with `renderer`, whose logical size is the runtime's screen.
    explicit PlaceholderLook(SDL_Renderer* renderer);
    PlaceholderLook(const PlaceholderLook&) = delete;
    PlaceholderLook& operator=(const PlaceholderLook&) = delete;

    // Draws the whole screen. `pixelScale` is output pixels per logical pixel, so text is drawn crisp
    // at the window's real size.
    void draw(rt::Runtime& runtime, const LookOptions& options = {}, double pixelScale = 1.0);

    // A notice over the top of the screen (a failed save), drawn after draw(); one line per '\n', each
    // wrapped to the screen's width. Nothing for an empty text.
    void drawNotice(const std::string& text);

    // draw() and drawNotice() in two steps: compose works out the picture of the screen (and all that
    // the accessors below tell) without painting anything; paint paints the picture composed last.
    void compose(rt::Runtime& runtime, const LookOptions& options = {}, double pixelScale = 1.0);
    void composeNotice(const std::string& text);
    void paint() { paint(0); }
    const Picture& picture() const { return picture_; }

    // What the last draw showed: the boxes in drawing order, the full caption beside the box under the
    // pointer, the caption the pointer carried, (debug look) GameRoot's label and the last notice.
    const std::vector<DrawnBox>& boxes() const { return boxes_; }
    std::optional<rt::Rect> revealed() const { return revealed_; }
    std::optional<rt::Rect> carried() const { return carried_; }
    const std::string& carriedText() const { return carriedText_; }
    std::optional<rt::Rect> cornerBox() const { return corner_; }
    std::optional<rt::Rect> noticeBox() const { return notice_; }

    static constexpr CaptionSizes kSizes{.largest = 13, .smallest = 10};  // readable on a phone
    static constexpr Rgb kHitMark{255, 196, 0};
    static constexpr Rgb kSelectedMark{20, 230, 120};
    static constexpr Rgb kNoticeGround{150, 28, 28};

private:
    void drawClip(const rt::Clip& clip, const rt::Transform& parent);
    void drawBox(const rt::Clip& clip, const rt::Rect& r);
    const BoxText& plan(const std::string& caption, const std::string& badge, double w, double h);
    rt::Rect drawNote(const std::string& caption, const std::string& badge, const rt::Rect& beside, Rgb ground,
                      bool besideBox, const std::vector<rt::Rect>& avoid = {});
    void fill(const rt::Rect& r, Rgb c);
    void addText(const TextBlock& block, Rgb ink, Rgb ground, double x, double y, double w);
    void paint(size_t fromOp);

    SDL_Renderer* renderer_;
    TextPainter text_;
    LookOptions options_;
    double screenW_ = 0, screenH_ = 0;
    struct Plan {
        BoxText text;
        std::uint64_t used = 0;
    };
    std::unordered_map<std::string, Plan> plans_;  // by caption, badge and room: no font work for a box seen before
    std::uint64_t frame_ = 0;
    Picture picture_;
    std::vector<DrawnBox> boxes_;
    std::vector<std::string> held_;
    std::optional<rt::Rect> revealed_, carried_, corner_, notice_;
    std::string carriedText_;
};

}  // namespace app
