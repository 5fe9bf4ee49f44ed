/*
 * Holds the drawings of the interface, skill and ailment icons as code, together with the list
 * that ties each to a resource path and a pixel size. Each painter gets an IconCanvas and layers
 * fills and outlines on it from back to front, so the order of the calls in a painter is part of
 * the drawing. Shared pieces such as Tomato, Badge, Speaker and Drop are called by several icons,
 * and a change to one shows in all of them. Positions and widths are fractions of the canvas, so a
 * size in the list can change without touching a painter. Nothing is painted until a caller runs
 * an entry's paint function.
 */
#include "tools/capture/InterfaceIcons.h"

#include <cmath>
#include <utility>

namespace Capture {

namespace {

using C = Engine::Color;
using S = IconCanvas::Shape;
using V = glm::vec2;

// Splits 0xRRGGBB into channels from 0 to 1: 0xF0A825 gives 240/255, 168/255 and 37/255, or about
// 0.94, 0.66 and 0.15.
C Hex(uint32_t rgb, float a = 1.0f) {
    return C(float((rgb >> 16) & 255) / 255.0f, float((rgb >> 8) & 255) / 255.0f, float(rgb & 255) / 255.0f,
             a);
}

const C kInk = Hex(0x2A1E14);
// The usual outline width in canvas units, about 4.5 pixels on a 128 pixel icon and 9 on a 256
// pixel one.
constexpr float kLine = 0.035f;

// A soft shine on the upper left of a round thing.
void Shine(IconCanvas& canvas, V centre, V radii) {
    canvas.Fill(IconCanvas::Ellipse(centre, radii), C(1, 1, 1, 0.45f));
}

void Coin(IconCanvas& c) {
    const S rim = IconCanvas::Circle({0.5f, 0.5f}, 0.44f);
    c.Fill(rim, Hex(0xB86E0C), Hex(0xF0A825));
    c.Fill(IconCanvas::Circle({0.5f, 0.5f}, 0.35f), Hex(0xF2B02A), Hex(0xFFE27A));
    c.Outline(IconCanvas::Circle({0.5f, 0.5f}, 0.35f), 0.02f, Hex(0xB86E0C));
    c.Fill(IconCanvas::Star({0.5f, 0.49f}, 0.2f, 0.085f, 5), Hex(0xD08A16));
    // The ink line straddles the rim and reaches 0.44 + 0.0175 = 0.4575 from the centre, which
    // leaves it clear of the canvas edge at 0.5.
    c.Outline(rim, kLine, kInk);
    Shine(c, {0.36f, 0.68f}, {0.09f, 0.05f});
}

// Joins two circles and a triangle into one shape, so that its outline runs round the outside
// only. The circle radius of 0.52 is a little more than the 0.5 offset, so the lobes overlap in
// the middle. At size 0.4 each lobe has radius 0.208 and the tip lies 0.392 below the centre.
S HeartShape(V centre, float size) {
    const S left = IconCanvas::Circle(centre + V(-0.5f, 0.18f) * size, 0.52f * size);
    const S right = IconCanvas::Circle(centre + V(0.5f, 0.18f) * size, 0.52f * size);
    const S point = IconCanvas::Polygon(
        {centre + V(-0.97f, 0.0f) * size, centre + V(0.97f, 0.0f) * size, centre + V(0.0f, -0.98f) * size});
    return IconCanvas::Union(IconCanvas::Union(left, right), point);
}

void Heart(IconCanvas& c) {
    const S heart = HeartShape({0.5f, 0.52f}, 0.4f);
    c.Fill(heart, Hex(0xC21830), Hex(0xFF5A6E));
    c.Outline(heart, kLine, kInk);
    Shine(c, {0.34f, 0.7f}, {0.08f, 0.055f});
}

void Lock(IconCanvas& c) {
    const S shackleRing = IconCanvas::Ring(IconCanvas::Circle({0.5f, 0.6f}, 0.19f), 0.05f);
    // This box covers y 0.6 to 1.0, so the cut goes through the ring's centre and leaves the upper
    // arch.
    const S upper = IconCanvas::Box({0.5f, 0.8f}, {0.3f, 0.2f});
    S shackle = IconCanvas::Intersect(shackleRing, upper);
    // The legs stand at 0.5 - 0.19 and 0.5 + 0.19, right under the ends of the arch. They run down
    // to y 0.45, below the body's top at 0.56, so the body painted later hides where they stop.
    shackle = IconCanvas::Union(shackle, IconCanvas::Segment({0.31f, 0.6f}, {0.31f, 0.45f}, 0.05f));
    shackle = IconCanvas::Union(shackle, IconCanvas::Segment({0.69f, 0.6f}, {0.69f, 0.45f}, 0.05f));
    c.Fill(shackle, Hex(0x8D96A8), Hex(0xD6DCE6));
    c.Outline(shackle, 0.025f, kInk);
    const S body = IconCanvas::Box({0.5f, 0.33f}, {0.3f, 0.23f}, 0.06f);
    c.Fill(body, Hex(0xC2841A), Hex(0xFFC94A));
    // A round hole over a slot that widens from 0.06 to 0.1 towards the bottom.
    const S hole = IconCanvas::Union(
        IconCanvas::Circle({0.5f, 0.37f}, 0.055f),
        IconCanvas::Polygon({{0.47f, 0.37f}, {0.53f, 0.37f}, {0.55f, 0.2f}, {0.45f, 0.2f}}));
    c.Fill(hole, kInk);
    c.Outline(body, kLine, kInk);
}

void StarFull(IconCanvas& c) {
    // A five-pointed star reaches 0.45 above its centre but only about 0.36 below it, so the
    // centre sits under the middle of the canvas to balance the picture.
    const S star = IconCanvas::Star({0.5f, 0.47f}, 0.45f, 0.2f, 5);
    c.Fill(star, Hex(0xF09A10), Hex(0xFFE25A));
    c.Outline(star, kLine, kInk);
    Shine(c, {0.4f, 0.62f}, {0.06f, 0.04f});
}

void StarEmpty(IconCanvas& c) {
    // The same geometry as StarFull, so swapping the two pictures does not shift the star.
    const S star = IconCanvas::Star({0.5f, 0.47f}, 0.45f, 0.2f, 5);
    c.Fill(star, C(0, 0, 0, 0.35f));
    c.Outline(star, kLine, Hex(0xE8E2D0));
}

void Medal(IconCanvas& c, C dark, C light) {
    const S ribbonL = IconCanvas::Polygon({{0.28f, 0.97f}, {0.46f, 0.97f}, {0.56f, 0.5f}, {0.4f, 0.46f}});
    const S ribbonR = IconCanvas::Polygon({{0.72f, 0.97f}, {0.54f, 0.97f}, {0.44f, 0.5f}, {0.6f, 0.46f}});
    // The right ribbon is painted over the left where they cross, and the disc then covers the
    // lower ends of both, since it reaches up to y 0.65.
    c.Fill(ribbonL, Hex(0x1F5FBF), Hex(0x3D8BFF));
    c.Outline(ribbonL, 0.02f, kInk);
    c.Fill(ribbonR, Hex(0xBF2A2A), Hex(0xFF5050));
    c.Outline(ribbonR, 0.02f, kInk);
    const S disc = IconCanvas::Circle({0.5f, 0.36f}, 0.29f);
    c.Fill(disc, dark, light);
    // The star and inner ring reuse the dark colour with some transparency, so two colours are
    // enough to define a whole medal.
    c.Fill(IconCanvas::Star({0.5f, 0.355f}, 0.17f, 0.075f, 5), C(dark.r, dark.g, dark.b, 0.85f));
    c.Outline(IconCanvas::Circle({0.5f, 0.36f}, 0.22f), 0.018f, C(dark.r, dark.g, dark.b, 0.9f));
    c.Outline(disc, kLine, kInk);
    Shine(c, {0.4f, 0.5f}, {0.06f, 0.035f});
}

void Flag(IconCanvas& c, C dark, C light) {
    const S pole = IconCanvas::Box({0.26f, 0.5f}, {0.03f, 0.42f}, 0.02f);
    c.Fill(pole, Hex(0x6B4A2A), Hex(0xA87A4A));
    c.Outline(pole, 0.02f, kInk);
    c.Fill(IconCanvas::Circle({0.26f, 0.93f}, 0.05f), Hex(0xFFD34D));
    // A cloth with a swallow-tail notch, waving a little.
    std::vector<V> cloth;
    // The top edge runs left to right through 13 points from x 0.29, the right side of the pole,
    // to x 0.87. The factor 6.2 makes close to one full wave.
    for (int i = 0; i <= 12; ++i) {
        const float t = float(i) / 12.0f;
        cloth.push_back({0.29f + t * 0.58f, 0.88f + 0.03f * std::sin(t * 6.2f)});
    }
    // The notch lies halfway between the two edges, (0.88 + 0.5) / 2 = 0.69, and cuts 0.13 into
    // the cloth.
    cloth.push_back({0.74f, 0.69f});
    // The bottom edge goes back from right to left, so the corners follow the outline round. In
    // the other direction the polygon would cross itself. The same sine on both edges keeps the
    // cloth 0.38 high throughout.
    for (int i = 12; i >= 0; --i) {
        const float t = float(i) / 12.0f;
        cloth.push_back({0.29f + t * 0.58f, 0.5f + 0.03f * std::sin(t * 6.2f)});
    }
    const S flag = IconCanvas::Polygon(cloth);
    c.Fill(flag, dark, light);
    c.Outline(flag, 0.028f, kInk);
}

void Arrow(IconCanvas& c, float turnDegrees) {
    const float a = glm::radians(turnDegrees);
    // Turns a point about the canvas centre, counterclockwise because y points up. At 90 degrees
    // the tip (0.88, 0.5) moves to (0.5, 0.88).
    const auto turn = [a](V p) {
        const V d = p - V(0.5f, 0.5f);
        return V(0.5f, 0.5f) +
               V(d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a));
    };
    // Pointing right before the turn.
    const S arrow = IconCanvas::Polygon({turn({0.14f, 0.4f}), turn({0.5f, 0.4f}), turn({0.5f, 0.22f}),
                                         turn({0.88f, 0.5f}), turn({0.5f, 0.78f}), turn({0.5f, 0.6f}),
                                         turn({0.14f, 0.6f})});
    // Only the corners were turned, not the gradient, so all directions are lightest at the top.
    c.Fill(arrow, Hex(0xE8E8EE), Hex(0xFFFFFF));
    c.Outline(arrow, kLine, kInk);
}

void Speaker(IconCanvas& c) {
    const S body = IconCanvas::Union(
        IconCanvas::Box({0.24f, 0.5f}, {0.09f, 0.12f}, 0.02f),
        IconCanvas::Polygon({{0.24f, 0.62f}, {0.5f, 0.84f}, {0.5f, 0.16f}, {0.24f, 0.38f}}));
    c.Fill(body, Hex(0xDCDCE4), Hex(0xFFFFFF));
    c.Outline(body, kLine, kInk);
}

void SoundOn(IconCanvas& c) {
    Speaker(c);
    // The box starts at x 0.55 and keeps the waves off the speaker, whose outline ends near 0.52.
    // The triangle further down limits each ring to a wedge opening to the right.
    const S cut = IconCanvas::Box({0.85f, 0.5f}, {0.3f, 0.45f});
    for (float r : {0.14f, 0.26f}) {
        const S wave = IconCanvas::Intersect(
            IconCanvas::Ring(IconCanvas::Circle({0.52f, 0.5f}, r), 0.035f),
            IconCanvas::Intersect(cut, IconCanvas::Polygon({{0.52f, 0.5f}, {1.0f, 1.0f}, {1.0f, 0.0f}})));
        // Ink goes first and white second, so the fill hides the inner half of the band and a line
        // of 0.025 stays around the wave. Swapping the two would thin the white.
        c.Outline(wave, 0.05f, kInk);
        c.Fill(wave, Hex(0xFFFFFF));
    }
}

void SoundOff(IconCanvas& c) {
    Speaker(c);
    const S cross = IconCanvas::Union(IconCanvas::Segment({0.62f, 0.36f}, {0.88f, 0.64f}, 0.04f),
                                      IconCanvas::Segment({0.62f, 0.64f}, {0.88f, 0.36f}, 0.04f));
    // As with the waves, the ink comes before the colour, and the union keeps ink out of the
    // middle of the cross.
    c.Outline(cross, 0.05f, kInk);
    c.Fill(cross, Hex(0xFF5A5A));
}

// White so the image's colour tints it; a faint darker rim keeps edges visible on light grounds.
void RoundedPanel(IconCanvas& c) {
    const S panel = IconCanvas::Box({0.5f, 0.5f}, {0.48f, 0.48f}, 0.3f);
    c.Fill(panel, Hex(0xFFFFFF));
    // The band lies just inside the panel: 0.465 plus half of 0.03 is 0.48, the panel's own edge,
    // and 0.285 plus 0.015 matches its corner of 0.3.
    c.Outline(IconCanvas::Box({0.5f, 0.5f}, {0.465f, 0.465f}, 0.285f), 0.03f, Hex(0xD8DCE6));
}

// Everything scales with r, the line widths too, so small tomatoes do not drown in ink: the body
// line is about 0.027 wide at r 0.3 and 0.009 at r 0.1.
void Tomato(IconCanvas& c, V centre, float r) {
    const S body = IconCanvas::Ellipse(centre, {r * 1.08f, r});
    c.Fill(body, Hex(0xC81E1E), Hex(0xFF5A3C));
    c.Outline(body, kLine * r * 2.6f, kInk);
    const S leaf = IconCanvas::Star(centre + V(0, r * 0.88f), r * 0.5f, r * 0.16f, 5);
    c.Fill(leaf, Hex(0x2E8B2E), Hex(0x6ACD4A));
    c.Outline(leaf, kLine * r * 1.6f, kInk);
    Shine(c, centre + V(-r * 0.42f, r * 0.34f), V(r * 0.2f, r * 0.12f));
}

void TomatoCart(IconCanvas& c) {
    const S handle = IconCanvas::Segment({0.8f, 0.42f}, {0.93f, 0.62f}, 0.025f);
    c.Outline(handle, 0.03f, kInk);
    c.Fill(handle, Hex(0x8A5A2A));
    // The tomatoes come before the tub, which then hides their lower parts: the first reaches down
    // to y 0.45, while the tub's top is at 0.56. The third lies in front of the other two.
    Tomato(c, {0.36f, 0.6f}, 0.15f);
    Tomato(c, {0.6f, 0.62f}, 0.14f);
    Tomato(c, {0.48f, 0.72f}, 0.12f);
    const S tub = IconCanvas::Polygon({{0.14f, 0.56f}, {0.84f, 0.56f}, {0.76f, 0.28f}, {0.22f, 0.28f}});
    c.Fill(tub, Hex(0x8A5A2A), Hex(0xC98A4A));
    c.Outline(tub, kLine, kInk);
    c.Fill(IconCanvas::Box({0.49f, 0.45f}, {0.3f, 0.012f}), Hex(0x6B4420));
    // The wheels come last because they reach up to y 0.305 and overlap the tub's bottom at 0.28.
    for (float x : {0.32f, 0.66f}) {
        const S wheel = IconCanvas::Circle({x, 0.22f}, 0.085f);
        c.Fill(wheel, Hex(0x3A3A44), Hex(0x6A6A78));
        c.Outline(wheel, kLine, kInk);
        c.Fill(IconCanvas::Circle({x, 0.22f}, 0.025f), Hex(0xD8D8E0));
    }
}

void TomatoShower(IconCanvas& c) {
    // Three circles make the puffs and a box with fully rounded ends makes the flat underside. As
    // one union they get a single outline.
    const S cloud =
        IconCanvas::Union(IconCanvas::Union(IconCanvas::Circle({0.34f, 0.72f}, 0.14f),
                                            IconCanvas::Circle({0.54f, 0.78f}, 0.17f)),
                          IconCanvas::Union(IconCanvas::Circle({0.7f, 0.7f}, 0.13f),
                                            IconCanvas::Box({0.52f, 0.63f}, {0.28f, 0.06f}, 0.06f)));
    c.Fill(cloud, Hex(0xC8D4E4), Hex(0xFFFFFF));
    c.Outline(cloud, kLine, kInk);
    Tomato(c, {0.3f, 0.36f}, 0.09f);
    Tomato(c, {0.55f, 0.24f}, 0.1f);
    Tomato(c, {0.76f, 0.4f}, 0.08f);
    // Each streak shares its x with one tomato and begins just above that tomato's leaf, so moving
    // a tomato means moving its streak as well.
    for (V streak : {V(0.3f, 0.5f), V(0.55f, 0.4f), V(0.76f, 0.52f)}) {
        c.Fill(IconCanvas::Segment(streak, streak + V(0, 0.05f), 0.012f), C(1, 1, 1, 0.8f));
    }
}

void TomatoBomb(IconCanvas& c) {
    const S fuse = IconCanvas::Segment({0.62f, 0.7f}, {0.74f, 0.86f}, 0.022f);
    c.Outline(fuse, 0.03f, kInk);
    c.Fill(fuse, Hex(0x8A7A5A));
    // Eight points stand 45 degrees apart, so even with a turn of 0 one of them points straight
    // up.
    const S spark = IconCanvas::Star({0.77f, 0.9f}, 0.09f, 0.035f, 8, 0.0f);
    c.Fill(spark, Hex(0xFF9A1A), Hex(0xFFF07A));
    // The tomato is painted last so that its body and leaf lie over the lower end of the fuse.
    Tomato(c, {0.46f, 0.42f}, 0.3f);
}

// Ailment badges over enemies: a dark disc under each sign, so it reads on any ground at 16 pixels.
void Badge(IconCanvas& c, C rim) {
    // Radius 0.47 plus half the rim's width of 0.05 gives 0.495, which just fits the canvas. A
    // wider rim would be cut off at the sides.
    const S disc = IconCanvas::Circle({0.5f, 0.5f}, 0.47f);
    c.Fill(disc, Hex(0x2A1E14, 0.85f));
    c.Outline(disc, 0.05f, rim);
}

void Camouflage(IconCanvas& c) {
    Badge(c, Hex(0x6ACD4A));
    // The overlap of two equal circles is a lens with two pointed ends.
    const S leaf = IconCanvas::Intersect(IconCanvas::Circle({0.36f, 0.36f}, 0.42f),
                                         IconCanvas::Circle({0.64f, 0.64f}, 0.42f));
    c.Fill(leaf, Hex(0x2E7A2E), Hex(0x8ADB5A));
    c.Fill(IconCanvas::Segment({0.3f, 0.3f}, {0.7f, 0.7f}, 0.03f), Hex(0x1E4A1E));
    c.Outline(leaf, kLine, kInk);
}

void Slow(IconCanvas& c) {
    Badge(c, Hex(0x5AB4FF));
    for (float y : {0.62f, 0.4f}) {
        // Two strokes that meet at their lower ends form an arrowhead pointing down. The union
        // keeps the joint free of a visible overlap.
        const S chevron = IconCanvas::Union(IconCanvas::Segment({0.27f, y + 0.1f}, {0.5f, y - 0.1f}, 0.065f),
                                            IconCanvas::Segment({0.5f, y - 0.1f}, {0.73f, y + 0.1f}, 0.065f));
        c.Fill(chevron, Hex(0x8ACCFF), Hex(0xE8F6FF));
    }
}

void Stun(IconCanvas& c) {
    Badge(c, Hex(0xFFD23A));
    const S big = IconCanvas::Star({0.44f, 0.44f}, 0.3f, 0.13f, 5);
    c.Fill(big, Hex(0xF09A10), Hex(0xFFF07A));
    c.Outline(big, kLine, kInk);
    const S small = IconCanvas::Star({0.72f, 0.72f}, 0.14f, 0.06f, 5);
    c.Fill(small, Hex(0xFFE25A));
}

// A circle with a triangle on top, its tip 2r above the centre. The base corners lie almost on the
// circle (0.93 and 0.36 give a length of about 0.997), so the sides join it without a step.
S Drop(V centre, float r) {
    return IconCanvas::Union(
        IconCanvas::Circle(centre, r),
        IconCanvas::Polygon({centre + V(-r * 0.93f, r * 0.36f), centre + V(r * 0.93f, r * 0.36f),
                             centre + V(0.0f, r * 2.0f)}));
}

void Burning(IconCanvas& c) {
    Badge(c, Hex(0xFF7A1A));
    const S flame = Drop({0.5f, 0.36f}, 0.2f);
    c.Fill(flame, Hex(0xD8281E), Hex(0xFF9A1A));
    // The inner flame runs from y 0.2 to 0.5 and stays within the outer one, which runs from 0.16
    // to 0.76.
    c.Fill(Drop({0.5f, 0.3f}, 0.1f), Hex(0xFFB02A), Hex(0xFFF07A));
    c.Outline(flame, kLine, kInk);
}

void Poison(IconCanvas& c) {
    Badge(c, Hex(0xB45AFF));
    const S drop = Drop({0.46f, 0.36f}, 0.2f);
    c.Fill(drop, Hex(0x3E9A1E), Hex(0x9AE83A));
    c.Outline(drop, kLine, kInk);
    // Two loose bubbles to the right of the drop, given as centre and radius.
    for (auto [at, r] : {std::pair{V(0.72f, 0.56f), 0.07f}, std::pair{V(0.66f, 0.76f), 0.045f}}) {
        c.Fill(IconCanvas::Circle(at, r), Hex(0xC88AFF));
    }
    Shine(c, {0.4f, 0.38f}, {0.05f, 0.07f});
}

}  // namespace

const std::vector<PaintedPicture>& InterfaceIcons() {
    // Built on the first call and shared by later ones, so the returned reference stays valid. The
    // path decides the file name that CaptureAll writes, and the lambdas bind the colours or the
    // angle for painters that serve several icons.
    static const std::vector<PaintedPicture> icons{
        {"Images/UI/Coin", 128, 128, Coin},
        {"Images/UI/Heart", 128, 128, Heart},
        {"Images/UI/Lock", 128, 128, Lock},
        {"Images/UI/Star", 128, 128, StarFull},
        {"Images/UI/StarEmpty", 128, 128, StarEmpty},
        {"Images/UI/Medal", 128, 128, [](IconCanvas& c) { Medal(c, Hex(0xC98A12), Hex(0xFFE066)); }},
        {"Images/UI/MedalSilver", 128, 128, [](IconCanvas& c) { Medal(c, Hex(0x8A92A0), Hex(0xF0F4FA)); }},
        {"Images/UI/MedalBronze", 128, 128, [](IconCanvas& c) { Medal(c, Hex(0x8A4E22), Hex(0xE0A070)); }},
        {"Images/UI/FlagRed", 128, 128, [](IconCanvas& c) { Flag(c, Hex(0xB81C1C), Hex(0xFF4A4A)); }},
        {"Images/UI/FlagBlue", 128, 128, [](IconCanvas& c) { Flag(c, Hex(0x1C4AB8), Hex(0x4A8AFF)); }},
        {"Images/UI/ArrowRight", 128, 128, [](IconCanvas& c) { Arrow(c, 0.0f); }},
        {"Images/UI/ArrowUp", 128, 128, [](IconCanvas& c) { Arrow(c, 90.0f); }},
        {"Images/UI/ArrowLeft", 128, 128, [](IconCanvas& c) { Arrow(c, 180.0f); }},
        {"Images/UI/ArrowDown", 128, 128, [](IconCanvas& c) { Arrow(c, 270.0f); }},
        {"Images/UI/SoundOn", 128, 128, SoundOn},
        {"Images/UI/SoundOff", 128, 128, SoundOff},
        {"Images/UI/RoundedPanel", 64, 64, RoundedPanel},
        {"Images/Skills/TomatoCart", 256, 256, TomatoCart},
        {"Images/Skills/TomatoShower", 256, 256, TomatoShower},
        {"Images/Skills/TomatoBomb", 256, 256, TomatoBomb},
        {"Images/UI/Battle/AilmentCamo", 64, 64, Camouflage},
        {"Images/UI/Battle/AilmentSlow", 64, 64, Slow},
        {"Images/UI/Battle/AilmentStun", 64, 64, Stun},
        {"Images/UI/Battle/AilmentBurning", 64, 64, Burning},
        {"Images/UI/Battle/AilmentPoison", 64, 64, Poison},
    };
    return icons;
}

}  // namespace Capture
