/*
 * Reads a post-processing profile from JSON into a struct that starts out neutral. Load picks the
 * two sections with Section and passes each field to ReadNumber or ReadColor, which overwrite the
 * default only if the key is there. Absent files, sections and keys therefore all end in default
 * values, while a present field of the wrong type throws.
 */
#include "engine/render/VolumeProfile.h"

#include <set>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace Engine {

namespace {

using Json = nlohmann::ordered_json;

void ReadNumber(const Json& section, const char* key, float& out, const std::string& where) {
    if (!section.contains(key)) {
        return;
    }
    // An explicit null is present but not a number, so it throws too.
    if (!section[key].is_number()) {
        throw Error("Volume profile " + where + ": " + key + " must be a number");
    }
    out = section[key].get<float>();
}

void ReadColor(const Json& section, const char* key, Color& out, const std::string& where) {
    if (!section.contains(key)) {
        return;
    }
    std::optional<Color> parsed;
    if (section[key].is_string()) {
        parsed = TryParseHtmlString(section[key].get<std::string>());
    }
    // Still empty both for a value that is no string and for a string that does not parse, so one
    // error covers both.
    if (!parsed) {
        throw Error("Volume profile " + where + ": " + key + " must be a colour \"#RRGGBB\"");
    }
    out = *parsed;
}

// An absent section, or one that is not an object, reads as empty and keeps the defaults. The
// fallback is static because a reference is returned; otherwise the reference points into the
// document, which must outlive it.
const Json& Section(const Json& document, const char* key) {
    static const Json empty = Json::object();
    auto found = document.find(key);
    return found != document.end() && found->is_object() ? *found : empty;
}

}  // namespace

// Exact comparison works because the defaults are exactly representable. Smoothness and vignette
// colour are left out since they have no effect without intensity, and the tint's alpha is not
// compared.
bool VolumeProfile::IsNeutral() const {
    return exposure == 0.0f && contrast == 0.0f && saturation == 0.0f && tint.r == 1.0f && tint.g == 1.0f &&
           tint.b == 1.0f && vignetteIntensity <= 0.0f;
}

std::shared_ptr<const VolumeProfile> VolumeProfile::Load(const std::string& resourcePath) {
    auto document = Resources::LoadJson(resourcePath);
    auto profile = std::make_shared<VolumeProfile>();
    if (!document) {
        static std::set<std::string> reported;
        if (reported.insert(resourcePath).second) {
            Log::Warning("Volume profile not found: " + resourcePath);
        }
        // Still holds its defaults, and is a new object on each call.
        return profile;
    }
    const Json& grading = Section(*document, "colorGrading");
    ReadNumber(grading, "exposure", profile->exposure, resourcePath);
    ReadNumber(grading, "contrast", profile->contrast, resourcePath);
    ReadNumber(grading, "saturation", profile->saturation, resourcePath);
    ReadColor(grading, "tint", profile->tint, resourcePath);
    const Json& vignette = Section(*document, "vignette");
    ReadNumber(vignette, "intensity", profile->vignetteIntensity, resourcePath);
    ReadNumber(vignette, "smoothness", profile->vignetteSmoothness, resourcePath);
    ReadColor(vignette, "color", profile->vignetteColor, resourcePath);
    return profile;
}

}  // namespace Engine
