/*
 * Fills a list element's id and reference lists from template fields. The keys match the member
 * names, so a key renamed here no longer reaches the templates that still use the old one.
 */
#include "game/framework/ui/CommonListElement.h"

namespace Orvane::Core {

void CommonListElement::Bind(CommonListElement& element, Engine::FieldReader& fields) {
    fields.Read("id", element.id);
    fields.Read("buttons", element.buttons);
    fields.Read("images", element.images);
    fields.Read("texts", element.texts);
    fields.Read("objects", element.objects);
    fields.Read("toggles", element.toggles);
    fields.Read("sliders", element.sliders);
    fields.Read("rawImages", element.rawImages);
    fields.Read("containers", element.containers);
    fields.Read("elements", element.elements);
    fields.Read("elementTemplates", element.elementTemplates);
}

}  // namespace Orvane::Core
