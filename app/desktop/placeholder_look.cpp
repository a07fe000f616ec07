#include "app/desktop/placeholder_look.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>
#include <utility>

#include "platform/clip.h"

namespace app {
namespace {

constexpr Rgb kLetterbox{0, 0, 0};
constexpr Rgb kScreen{44, 46, 54};
constexpr Rgb kDarkInk{20, 20, 24};
constexpr Rgb kLightInk{255, 255, 255};
constexpr Rgb kBadge{30, 30, 36};
constexpr Rgb kNote{255, 250, 215};
constexpr Rgb kNoteEdge{20, 20, 24};
constexpr double kNoteWidth = 260;   // the widest a full caption beside a box runs
constexpr double kNotePad = 3;
constexpr double kUnbounded = 1e6;
constexpr size_t kPlanCacheSize = 2000;

Rgb darker(Rgb c) {
    return {static_cast<std::uint8_t>(c.r / 2), static_cast<std::uint8_t>(c.g / 2), static_cast<std::uint8_t>(c.b / 2)};
}

// Dark ink on light fills, light ink on dark ones.
Rgb inkOn(Rgb fill) { return 299 * fill.r + 587 * fill.g + 114 * fill.b < 140000 ? kLightInk : kDarkInk; }

// Boxes lie on whole logical pixels: crisp edges, and the renderer's fast path for fills. A pixel is
// drawn for a box whose shape holds the pixel's middle, as the pointer's hit test has it, so a tap
// there lands on the box drawn there (an edge at a half pixel keeps the pixel).
double pixelEdge(double v) { return std::ceil(v - 0.5); }
rt::Rect snapped(const rt::Rect& r) {
    const double x0 = pixelEdge(r.x), y0 = pixelEdge(r.y);
    return {x0, y0, pixelEdge(r.x + r.w) - x0, pixelEdge(r.y + r.h) - y0};
}

bool overlaps(const rt::Rect& a, double w, double h) { return a.x < w && a.y < h && a.x + a.w > 0 && a.y + a.h > 0; }

// SDL's software renderer fills rows of 16 pixels or more with streaming stores, which are slow
// where a row starts or ends inside a cache line. So each rectangle is filled as a middle that starts
// and ends on a 16-pixel boundary and two narrow ends below that width. Other renderers only see a
// few more rectangles.
constexpr int kStreamRun = 16;

int splitRows(const SDL_Rect& r, SDL_Rect out[3]) {
    const int x1 = r.x + r.w;
    const int a0 = (r.x + kStreamRun - 1) / kStreamRun * kStreamRun, a1 = x1 / kStreamRun * kStreamRun;
    if (r.w < kStreamRun || r.x < 0) {
        out[0] = r;
        return 1;
    }
    if (a1 <= a0) {
        out[0] = {r.x, r.y, a0 - r.x, r.h};
        out[1] = {a0, r.y, x1 - a0, r.h};
        return 2;
    }
    int n = 0;
    if (a0 > r.x) out[n++] = {r.x, r.y, a0 - r.x, r.h};
    out[n++] = {a0, r.y, a1 - a0, r.h};
    if (x1 > a1) out[n++] = {a1, r.y, x1 - a1, r.h};
    return n;
}

void fillRects(SDL_Renderer* renderer, const SDL_Rect* rects, int count, Rgb c) {
    SDL_Rect pieces[3 * 4];
    int n = 0;
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, 255);
    for (int i = 0; i < count; ++i) {
        if (n + 3 > static_cast<int>(std::size(pieces))) {
            SDL_RenderFillRects(renderer, pieces, n);
            n = 0;
        }
        n += splitRows(rects[i], pieces + n);
    }
    SDL_RenderFillRects(renderer, pieces, n);
}

}  // namespace

PlaceholderLook::PlaceholderLook(SDL_Renderer* renderer) : renderer_(renderer), text_(renderer) {}

void PlaceholderLook::fill(const rt::Rect& r, Rgb c) {
    picture_.ops.emplace_back(Picture::Fill{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w),
                                            static_cast<int>(r.h), c});
}

void PlaceholderLook::addText(const TextBlock& block, Rgb ink, Rgb ground, double x, double y, double w) {
    if (!block.lines.empty()) picture_.ops.emplace_back(Picture::Text{block, ink, ground, x, y, w});
}

// Runs of fills in one colour go to the renderer together.
void PlaceholderLook::paint(size_t fromOp) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_Rect run[16];
    int runLength = 0;
    Rgb runColour;
    auto flush = [&] {
        if (runLength > 0) fillRects(renderer_, run, runLength, runColour);
        runLength = 0;
    };
    for (size_t i = fromOp; i < picture_.ops.size(); ++i) {
        const Picture::Op& op = picture_.ops[i];
        if (const auto* f = std::get_if<Picture::Fill>(&op)) {
            if (runLength == static_cast<int>(std::size(run)) || (runLength > 0 && !(f->colour == runColour))) flush();
            run[runLength++] = {f->x, f->y, f->w, f->h};
            runColour = f->colour;
            continue;
        }
        flush();
        if (const auto* c = std::get_if<Picture::Clear>(&op)) {
            SDL_SetRenderDrawColor(renderer_, c->colour.r, c->colour.g, c->colour.b, 255);
            SDL_RenderClear(renderer_);
        } else if (const auto* t = std::get_if<Picture::Text>(&op)) {
            text_.draw(t->block, t->ink, t->ground, t->x, t->y, t->w);
        }
    }
    flush();
    text_.endFrame();
}

const BoxText& PlaceholderLook::plan(const std::string& caption, const std::string& badge, double w, double h) {
    std::string key;
    key.reserve(caption.size() + badge.size() + 16);
    key.append(caption).append(1, '\x1f').append(badge).append(1, '\x1f');
    key.append(std::to_string(static_cast<int>(w))).append(1, 'x').append(std::to_string(static_cast<int>(h)));
    auto it = plans_.find(key);
    if (it == plans_.end())
        it = plans_.emplace(std::move(key), Plan{planBoxText(caption, badge, w, h, text_, kSizes), 0}).first;
    it->second.used = frame_;
    return it->second.text;
}

void PlaceholderLook::draw(rt::Runtime& runtime, const LookOptions& options, double pixelScale) {
    compose(runtime, options, pixelScale);
    paint();
}

void PlaceholderLook::drawNotice(const std::string& text) {
    const size_t from = picture_.ops.size();
    composeNotice(text);
    paint(from);
}

void PlaceholderLook::compose(rt::Runtime& runtime, const LookOptions& options, double pixelScale) {
    ++frame_;
    picture_.ops.clear();
    options_ = options;
    if (pixelScale != text_.scale()) plans_.clear();  // measured in the old size
    text_.setScale(pixelScale);
    screenW_ = runtime.assets().screenWidth;
    screenH_ = runtime.assets().screenHeight;
    boxes_.clear();
    held_.clear();
    revealed_.reset();
    carried_.reset();
    corner_.reset();
    carriedText_.clear();

    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    if (outW != std::lround(screenW_ * text_.scale()) || outH != std::lround(screenH_ * text_.scale()))
        picture_.ops.emplace_back(Picture::Clear{kLetterbox});  // the bars around a letterboxed screen
    fill({0, 0, screenW_, screenH_}, kScreen);

    if (runtime.started()) drawClip(runtime.root(), rt::Transform{});

    const PointerView& p = options_.pointer;
    if (p.inside && p.reveal) {
        // The topmost box under the pointer, if it could not say everything inside itself.
        for (auto it = boxes_.rbegin(); it != boxes_.rend(); ++it) {
            if (!it->rect.contains(p.x, p.y)) continue;
            if (!it->text.complete()) revealed_ = drawNote(it->look.caption, it->look.badge(), it->rect, kNote, true);
            break;
        }
    }
    if (p.inside && p.carries && !held_.empty()) {
        for (const auto& h : held_) (carriedText_ += carriedText_.empty() ? "" : ", ") += h;
        // The note leaves the word "held" on the held icons in sight.
        std::vector<rt::Rect> heldWords;
        for (const DrawnBox& b : boxes_)
            if (b.look.held && b.badgeAt) heldWords.push_back(*b.badgeAt);
        carried_ = drawNote(carriedText_, "", {p.x, p.y, 0, 0}, kSelectedMark, false, heldWords);
    }
    if (options_.debug && runtime.started()) {
        rt::Clip& root = runtime.root();
        std::string label = root.currentLabel();
        if (label.empty()) label = std::to_string(root.frame());
        const BoxText& t = plan(root.symbol() + ": " + label, "", kNoteWidth, kUnbounded);
        rt::Rect box = snapped({screenW_ - t.caption.width - 12, screenH_ - t.caption.height - 8, t.caption.width + 8,
                                t.caption.height + 4});
        fill(box, {0, 0, 0});
        addText(t.caption, kLightInk, {0, 0, 0}, box.x, box.y + 2, box.w);
        corner_ = box;
    }

    if (plans_.size() > kPlanCacheSize)
        std::erase_if(plans_, [this](const auto& entry) { return entry.second.used != frame_; });
}

void PlaceholderLook::drawClip(const rt::Clip& clip, const rt::Transform& parent) {
    if (!clip.visible() || clip.classDef().seeThrough) return;
    rt::Transform t = clip.parent() ? parent.then(clip.localTransform()) : clip.screenTransform();
    if (const rt::Selection* s = clip.selection(); s && s->held && isSelected(clip))
        held_.push_back(lookOf(clip, options_.debug).caption);
    if (const auto& shape = clip.shape()) {
        rt::Rect r = snapped(t.apply(*shape));
        if (!r.empty() && overlaps(r, screenW_, screenH_)) drawBox(clip, r);
    }
    for (const auto& child : clip.children()) drawClip(*child, t);
}

void PlaceholderLook::drawBox(const rt::Clip& clip, const rt::Rect& r) {
    DrawnBox& d = boxes_.emplace_back();
    d.clip = &clip;
    d.rect = r;
    d.look = lookOf(clip, options_.debug);
    d.fill = d.look.fill;
    fill(r, d.fill);

    // Outline: a darker shade of the fill, or a thick gold frame for a hit area, with a frame of the
    // selection's colour inside it while the player has the clip selected.
    const bool hit = isHitArea(clip);
    double edge = 0;
    auto frame = [&](Rgb colour, double width) {
        width = std::min({width, (r.w - 2 * edge) / 2, (r.h - 2 * edge) / 2});
        if (width <= 0) return;
        const rt::Rect in{r.x + edge, r.y + edge, r.w - 2 * edge, r.h - 2 * edge};
        const int x = static_cast<int>(in.x), y = static_cast<int>(in.y), w = static_cast<int>(in.w),
                  h = static_cast<int>(in.h), e = static_cast<int>(std::ceil(width));
        for (const Picture::Fill side : {Picture::Fill{x, y, w, e}, Picture::Fill{x, y + h - e, w, e},
                                         Picture::Fill{x, y, e, h}, Picture::Fill{x + w - e, y, e, h}})
            picture_.ops.emplace_back(Picture::Fill{side.x, side.y, side.w, side.h, colour});
        edge += e;
    };
    frame(hit ? kHitMark : darker(d.fill), hit ? 3 : 1);
    if (d.look.selected) frame(kSelectedMark, 3);

    // The caption keeps to the top of the box, the badge (state and selection) to its foot.
    const double inset = edge + 1;
    const double w = r.w - 2 * inset, h = r.h - 2 * inset;
    if (w < 4 || h < 4) {
        d.text = BoxText{};
        return;
    }
    d.text = plan(d.look.caption, d.look.badge(), w, h);
    const TextBlock &caption = d.text.caption, &badge = d.text.badge;
    // On one line the caption and the badge are centred together; else the badge keeps to the foot.
    const double pillW = badge.width + 2 * kBadgePad;
    const double lineW = caption.width + kOneLineGap + pillW;
    const double captionX = d.text.oneLine ? r.x + inset + (w - lineW) / 2 : r.x + inset + (w - caption.width) / 2;
    if (!caption.lines.empty()) {
        if (d.text.oneLine)
            addText(caption, inkOn(d.fill), d.fill, captionX, r.y + inset, caption.width);
        else
            addText(caption, inkOn(d.fill), d.fill, r.x + inset, r.y + inset, w);
        d.captionAt = rt::Rect{captionX, r.y + inset, caption.width, caption.height};
    }
    if (!badge.lines.empty()) {
        const rt::Rect pill = snapped(d.text.oneLine ? rt::Rect{captionX + caption.width + kOneLineGap, r.y + inset, pillW,
                                                                badge.height}
                                                     : rt::Rect{r.x + inset + (w - pillW) / 2,
                                                                r.y + r.h - inset - badge.height, pillW, badge.height});
        fill(pill, kBadge);
        addText(badge, kLightInk, kBadge, pill.x, pill.y, pill.w);
        d.badgeAt = pill;
    }
}

void PlaceholderLook::composeNotice(const std::string& text) {
    notice_.reset();
    TextBlock block{.size = kSizes.largest};
    const double room = screenW_ - 40;
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find('\n', at), text.size());
        for (auto& line : wrapText(std::string_view(text).substr(at, end - at), room, block.size, text_, true))
            block.lines.push_back(std::move(line));
        at = end + 1;
    }
    if (block.lines.empty()) return;
    for (const auto& line : block.lines) block.width = std::max(block.width, text_.width(line, block.size));
    block.height = static_cast<double>(block.lines.size()) * text_.lineHeight(block.size);
    const rt::Rect box = snapped({(screenW_ - block.width) / 2 - 10, 8, block.width + 20, block.height + 12});
    fill(box, kNoticeGround);
    addText(block, kLightInk, kNoticeGround, box.x, box.y + 6, box.w);
    notice_ = box;
}

// A note with a caption and a badge, beside the box `beside` or near the pointer at its corner, kept
// on the screen and, where it can be, off the rectangles `avoid`.
rt::Rect PlaceholderLook::drawNote(const std::string& caption, const std::string& badge, const rt::Rect& beside,
                                   Rgb ground, bool besideBox, const std::vector<rt::Rect>& avoid) {
    const double room = std::min(kNoteWidth, screenW_ - 4 * kNotePad);
    const BoxText& t = plan(caption, badge, room, kUnbounded);
    const bool withBadge = !t.badge.lines.empty();
    const double w = std::max(t.caption.width, t.badge.width) + 2 * kNotePad;
    const double h = t.caption.height + (withBadge ? t.badge.height + 1 : 0) + 2 * kNotePad;
    // Where it may go, in order: beside the box (right, left, below, above), or at the pointer's corner
    // (below right, clear of the arrow, then the other corners). The first that keeps clear of `avoid`
    // once kept on the screen wins; where none does, the first.
    std::vector<std::pair<double, double>> spots;
    if (besideBox) {
        if (beside.x + beside.w + 2 + w <= screenW_) spots.emplace_back(beside.x + beside.w + 2, beside.y);
        if (beside.x - 2 - w >= 0) spots.emplace_back(beside.x - 2 - w, beside.y);
        if (beside.y + beside.h + 2 + h <= screenH_) spots.emplace_back(beside.x, beside.y + beside.h + 2);
        spots.emplace_back(beside.x, beside.y - 2 - h);
    } else {
        spots = {{beside.x + 14, beside.y + 18}, {beside.x - 6 - w, beside.y + 18}, {beside.x + 14, beside.y - 6 - h},
                 {beside.x - 6 - w, beside.y - 6 - h}};
    }
    auto onScreen = [&](std::pair<double, double> at) {
        return rt::Rect{std::clamp(at.first, 0.0, std::max(0.0, screenW_ - w)),
                        std::clamp(at.second, 0.0, std::max(0.0, screenH_ - h)), w, h};
    };
    rt::Rect at = onScreen(spots.front());
    for (const auto& spot : spots) {
        const rt::Rect r = onScreen(spot);
        if (std::none_of(avoid.begin(), avoid.end(), [&](const rt::Rect& a) { return a.intersects(r); })) {
            at = r;
            break;
        }
    }
    const double x = at.x, y = at.y;
    const rt::Rect note = snapped({x, y, w, h});
    fill(note, kNoteEdge);
    fill({note.x + 1, note.y + 1, note.w - 2, note.h - 2}, ground);
    addText(t.caption, kDarkInk, ground, note.x, note.y + kNotePad, note.w);
    if (withBadge) {
        const rt::Rect pill = snapped({note.x + (note.w - t.badge.width) / 2 - kBadgePad,
                                       note.y + kNotePad + t.caption.height + 1, t.badge.width + 2 * kBadgePad,
                                       t.badge.height});
        fill(pill, kBadge);
        addText(t.badge, kLightInk, kBadge, pill.x, pill.y, pill.w);
    }
    return note;
}

}  // namespace app
