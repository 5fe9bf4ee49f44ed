/*
 * Ties interface components to ComponentRegistry by pairing a type name with a function that fills
 * the component from a FieldReader. RegisterAll hands over the pairs, and the bind functions do
 * the reading later, when they are called with a component. Fields of a shared base are read by
 * one helper that the functions of derived types call first. Where a member is private or has
 * another form than the field, a local copy is read and then written back.
 */
#include "engine/ui/UIComponentFields.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Gauge.h"
#include "engine/ui/GlyphText.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RiseAndFade.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/WorldAnchor.h"

namespace Engine {

namespace {

// Shared by the image, raw image, gauge and text functions, so a field added here reaches all
// four.
void BindGraphic(Graphic& graphic, FieldReader& fields) {
    fields.Read("color", graphic.color);
    fields.Read("raycastTarget", graphic.raycastTarget);
}

// Shared by button, toggle and slider. The members of the colour block are read under keys of
// their own, next to the other fields, not as a nested group.
void BindSelectable(Selectable& selectable, FieldReader& fields) {
    fields.Read("interactable", selectable.interactable);
    fields.Read("transition", selectable.transition);
    fields.Read("normalColor", selectable.colors.normalColor);
    fields.Read("highlightedColor", selectable.colors.highlightedColor);
    fields.Read("pressedColor", selectable.colors.pressedColor);
    fields.Read("disabledColor", selectable.colors.disabledColor);
    fields.Read("colorMultiplier", selectable.colors.colorMultiplier);
    fields.Read("fadeDuration", selectable.colors.fadeDuration);
    fields.Read("targetGraphic", selectable.targetGraphic);
}

void BindLayoutGroup(LayoutGroup& group, FieldReader& fields) {
    // The local starts from the present padding, so a Read that leaves it untouched writes the
    // same numbers back. The order differs from the image border below, which goes left, bottom,
    // right, top: (1, 2, 3, 4) here means left 1, right 2, top 3, bottom 4.
    glm::vec4 padding(group.padding.left, group.padding.right, group.padding.top, group.padding.bottom);
    fields.Read("padding", padding);  // left, right, top, bottom
    group.padding = {padding.x, padding.y, padding.z, padding.w};
    fields.Read("childAlignment", group.childAlignment);
}

// Holds what the horizontal and vertical groups have in common; the grid has its own function
// because it does not use these child size options.
void BindLine(HorizontalOrVerticalLayoutGroup& group, FieldReader& fields) {
    BindLayoutGroup(group, fields);
    fields.Read("spacing", group.spacing);
    fields.Read("childControlWidth", group.childControlWidth);
    fields.Read("childControlHeight", group.childControlHeight);
    fields.Read("childForceExpandWidth", group.childForceExpandWidth);
    fields.Read("childForceExpandHeight", group.childForceExpandHeight);
}

void BindCanvas(Canvas& canvas, FieldReader& fields) {
    fields.Read("sortingOrder", canvas.sortingOrder);
    fields.Read("referenceWidth", canvas.referenceWidth);
    fields.Read("referenceHeight", canvas.referenceHeight);
}

// Returns null when the path is still empty after reading. Callers assign the result without a
// check, so a sprite set earlier is replaced by null in that case.
std::shared_ptr<Sprite> ReadSprite(FieldReader& fields, const char* name) {
    std::string path;
    fields.Read(name, path);
    return path.empty() ? nullptr : Sprite::Load(path);
}

void BindImage(UIImage& image, FieldReader& fields) {
    BindGraphic(image, fields);
    image.sprite = ReadSprite(fields, "sprite");
    // "type" names the component itself, so the image kind goes by another key.
    fields.Read("imageType", image.type);
    fields.Read("fillMethod", image.fillMethod);
    fields.Read("fillOrigin", image.fillOrigin);
    fields.Read("fillAmount", image.fillAmount);
    fields.Read("preserveAspect", image.preserveAspect);
    fields.Read("border", image.border);  // left, bottom, right, top in sprite pixels
    fields.Read("borderScale", image.borderScale);
    fields.Read("fillCenter", image.fillCenter);
}

void BindGauge(Gauge& gauge, FieldReader& fields) {
    BindGraphic(gauge, fields);
    fields.Read("fillAmount", gauge.fillAmount);
    fields.Read("backgroundColor", gauge.backgroundColor);
    fields.Read("inset", gauge.inset);
    // Both sprites are read independently, so a gauge can have a background without a fill sprite,
    // or the reverse.
    gauge.backgroundSprite = ReadSprite(fields, "backgroundSprite");
    gauge.fillSprite = ReadSprite(fields, "fillSprite");
}

void BindWorldAnchor(WorldAnchor& anchor, FieldReader& fields) {
    fields.Read("target", anchor.target);
    fields.Read("worldOffset", anchor.worldOffset);
    fields.Read("screenOffset", anchor.screenOffset);
}

void BindRiseAndFade(RiseAndFade& rise, FieldReader& fields) {
    fields.Read("riseSpeed", rise.riseSpeed);
    fields.Read("duration", rise.duration);
    fields.Read("fadeStart", rise.fadeStart);
}

void BindRawImage(RawImage& image, FieldReader& fields) {
    BindGraphic(image, fields);
    std::string texture;
    fields.Read("texture", texture);
    // Unlike the sprites, a texture already set on the component survives an empty path here.
    if (!texture.empty()) {
        image.texture = Texture::Load(texture);
    }
    // The rectangle travels as four numbers in the order x, y, width, height, starting from its
    // present value.
    glm::vec4 uv(image.uvRect.x, image.uvRect.y, image.uvRect.width, image.uvRect.height);
    fields.Read("uvRect", uv);
    image.uvRect = {uv.x, uv.y, uv.z, uv.w};
}

void BindText(Text& text, FieldReader& fields) {
    BindGraphic(text, fields);
    // Plain assignments are enough, with no call to refresh anything: Text::Populate compares
    // these members with its last build and renders again when they differ.
    fields.Read("text", text.text);
    fields.Read("fontStyle", text.fontStyle);
    fields.Read("fontFile", text.fontFile);
    fields.Read("fontSize", text.fontSize);
    fields.Read("resizeTextForBestFit", text.resizeTextForBestFit);
    fields.Read("resizeTextMinSize", text.resizeTextMinSize);
    fields.Read("resizeTextMaxSize", text.resizeTextMaxSize);
    fields.Read("alignment", text.alignment);
    fields.Read("lineSpacing", text.lineSpacing);
    fields.Read("horizontalOverflow", text.horizontalOverflow);
    fields.Read("verticalOverflow", text.verticalOverflow);
}

void BindButton(Button& button, FieldReader& fields) {
    BindSelectable(button, fields);
}

void BindToggle(Toggle& toggle, FieldReader& fields) {
    BindSelectable(toggle, fields);
    // The state is private, so it passes through the getter and setter, with the present state as
    // the starting value.
    bool on = toggle.isOn();
    fields.Read("isOn", on);
    // Loading a state is not a user's change, so listeners are not called. The graphic is read
    // only after this line; Toggle::Awake applies the state to it when it runs.
    toggle.SetIsOnWithoutNotify(on);
    fields.Read("graphic", toggle.graphic);
    fields.Read("label", toggle.label);
}

void BindSlider(Slider& slider, FieldReader& fields) {
    BindSelectable(slider, fields);
    fields.Read("fillRect", slider.fillRect);
    fields.Read("handleRect", slider.handleRect);
    fields.Read("direction", slider.direction);
    fields.Read("minValue", slider.minValue);
    fields.Read("maxValue", slider.maxValue);
    fields.Read("wholeNumbers", slider.wholeNumbers);
    // The value must come after the limits and wholeNumbers, because the setter clamps and rounds
    // by them. Read before a maxValue of 100, a value of 50 would be cut to the default maximum of
    // 1. The rectangles and direction are also read earlier, as the setter moves the anchors.
    float value = slider.value();
    fields.Read("value", value);
    slider.SetValueWithoutNotify(value);
}

void BindLayoutElement(LayoutElement& element, FieldReader& fields) {
    fields.Read("ignoreLayout", element.ignoreLayout);
    fields.Read("minWidth", element.minWidth);
    fields.Read("minHeight", element.minHeight);
    fields.Read("preferredWidth", element.preferredWidth);
    fields.Read("preferredHeight", element.preferredHeight);
    fields.Read("flexibleWidth", element.flexibleWidth);
    fields.Read("flexibleHeight", element.flexibleHeight);
}

// Adds no fields; it gives BindLine a signature with the concrete type that is registered
// alongside it.
void BindHorizontal(HorizontalLayoutGroup& group, FieldReader& fields) {
    BindLine(group, fields);
}

void BindVertical(VerticalLayoutGroup& group, FieldReader& fields) {
    BindLine(group, fields);
}

// Takes padding and child alignment from the common helper, then reads spacing itself, since it
// does not go through BindLine.
void BindGrid(GridLayoutGroup& group, FieldReader& fields) {
    BindLayoutGroup(group, fields);
    fields.Read("cellSize", group.cellSize);
    fields.Read("spacing", group.spacing);
    fields.Read("constraint", group.constraint);
    fields.Read("constraintCount", group.constraintCount);
}

void BindFitter(ContentSizeFitter& fitter, FieldReader& fields) {
    fields.Read("horizontalFit", fitter.horizontalFit);
    fields.Read("verticalFit", fitter.verticalFit);
}

void BindScrollRect(ScrollRect& scroll, FieldReader& fields) {
    fields.Read("content", scroll.content);
    fields.Read("viewport", scroll.viewport);
    fields.Read("horizontal", scroll.horizontal);
    fields.Read("vertical", scroll.vertical);
    fields.Read("scrollSensitivity", scroll.scrollSensitivity);
}

void BindEventSystem(EventSystem& events, FieldReader& fields) {
    fields.Read("dragThreshold", events.dragThreshold);
}

}  // namespace

// The strings are the names that components are registered under, and they need not match the
// class: UIImage goes by "Image". Renaming a class leaves its string alone, while changing a
// string affects whatever refers to the component by that name.
void UIComponentFields::RegisterAll() {
    ComponentRegistry::Register<Canvas>("Canvas", &BindCanvas);
    ComponentRegistry::Register<UIImage>("Image", &BindImage);
    ComponentRegistry::Register<RawImage>("RawImage", &BindRawImage);
    ComponentRegistry::Register<Text>("Text", &BindText);
    ComponentRegistry::Register<Button>("Button", &BindButton);
    ComponentRegistry::Register<Toggle>("Toggle", &BindToggle);
    ComponentRegistry::Register<Slider>("Slider", &BindSlider);
    ComponentRegistry::Register<LayoutElement>("LayoutElement", &BindLayoutElement);
    ComponentRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup", &BindHorizontal);
    ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup", &BindVertical);
    ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup", &BindGrid);
    ComponentRegistry::Register<ContentSizeFitter>("ContentSizeFitter", &BindFitter);
    // Registered without a bind function, so no fields are read for it here.
    ComponentRegistry::Register<RectMask>("RectMask");
    ComponentRegistry::Register<ScrollRect>("ScrollRect", &BindScrollRect);
    ComponentRegistry::Register<EventSystem>("EventSystem", &BindEventSystem);
    ComponentRegistry::Register<Gauge>("Gauge", &BindGauge);
    ComponentRegistry::Register<WorldAnchor>("WorldAnchor", &BindWorldAnchor);
    ComponentRegistry::Register<RiseAndFade>("RiseAndFade", &BindRiseAndFade);
    // Does its own registration, so its name and fields are not part of this list.
    GlyphText::Register();
}

}  // namespace Engine
