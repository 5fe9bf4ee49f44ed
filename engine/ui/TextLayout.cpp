/*
 * Breaks UTF-8 text into lines measured with SDL_ttf and draws them into one image. Build splits
 * at newlines, then at spaces, and records the block's size and line step; Truncate may drop lines
 * and measures again; Render places each line by those numbers. All three need the same font,
 * since the stored sizes come from its metrics.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
int Measure(TTF_Font* font, const std::string& text) {
    int width = 0;
    int height = 0;
    // Empty text and a failed measurement both count as 0 wide, so they pass as fitting.
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0) {
        return 0;
    }
    return width;
}

size_t NextCodePoint(const std::string& text, size_t at) {
    ++at;
    // UTF-8 continuation bytes have 10 as their top bits; stepping over them keeps a character
    // from being cut in half.
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) {
        ++at;
    }
    return at;
}

// Splits a word wider than the width at code points; every piece but the last fills a line.
void BreakWord(TTF_Font* font, const std::string& word, int maxWidth, std::vector<std::string>& lines,
               std::string& rest) {
    std::string piece;
    for (size_t at = 0; at < word.size();) {
        size_t next = NextCodePoint(word, at);
        std::string candidate = piece + word.substr(at, next - at);
        // A piece takes at least one code point even if that alone is too wide; otherwise an empty
        // line would be pushed before it.
        if (!piece.empty() && Measure(font, candidate) > maxWidth) {
            lines.push_back(piece);
            piece = word.substr(at, next - at);
        } else {
            piece = std::move(candidate);
        }
        at = next;
    }
    // The last piece is handed back instead of pushed, so the words that follow can continue on
    // its line.
    rest = piece;
}
}  // namespace

TextLayout TextLayout::Build(TTF_Font* font, const std::string& text, int maxWidth, float lineSpacing) {
    TextLayout layout;
    // At least 1, because Truncate divides by it.
    layout.lineStep = std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(font) * lineSpacing)));
    size_t start = 0;
    // The comparison includes the end of the text, so "a\n" gives two lines, the second empty, and
    // an empty text gives one empty line.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string paragraph =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (maxWidth <= 0) {
            layout.lines.push_back(paragraph);
        } else {
            std::string line;
            size_t at = 0;
            while (at <= paragraph.size()) {
                size_t space = paragraph.find(' ', at);
                std::string word =
                    paragraph.substr(at, space == std::string::npos ? std::string::npos : space - at);
                // Consecutive spaces yield empty words, which keeps the gap inside a line: "a", ""
                // and "b" join as "a", two spaces and "b". Spaces at the start of a line are
                // dropped, since an empty line takes the word alone.
                std::string candidate = line.empty() ? word : line + " " + word;
                if (Measure(font, candidate) <= maxWidth) {
                    line = std::move(candidate);
                } else {
                    if (!line.empty()) {
                        layout.lines.push_back(line);
                    }
                    if (Measure(font, word) > maxWidth) {
                        layout.brokeWord = true;
                        BreakWord(font, word, maxWidth, layout.lines, line);
                    } else {
                        line = word;
                    }
                }
                if (space == std::string::npos) {
                    break;
                }
                at = space + 1;
            }
            layout.lines.push_back(line);
        }
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    for (const std::string& line : layout.lines) {
        layout.width = std::max(layout.width, Measure(font, line));
    }
    int count = static_cast<int>(layout.lines.size());
    // The last line needs the font's full height, not a step: three lines with step 20 and font
    // height 18 take 2 * 20 + 18 = 58 pixels.
    layout.height = count == 0 ? 0 : (count - 1) * layout.lineStep + TTF_FontHeight(font);
    return layout;
}

void TextLayout::Truncate(TTF_Font* font, int maxHeight) {
    int fontHeight = TTF_FontHeight(font);
    // With font height 18 and step 20, a limit of 50 keeps (50 - 18) / 20 + 1 = 2 lines. The
    // separate test for less than one line is needed because integer division rounds towards zero
    // and would keep one.
    size_t keep = maxHeight < fontHeight ? 0 : static_cast<size_t>((maxHeight - fontHeight) / lineStep + 1);
    if (keep < lines.size()) {
        lines.resize(keep);
        // The widest line may be among those dropped, and Render aligns the rest against this
        // width.
        width = 0;
        for (const std::string& line : lines) {
            width = std::max(width, Measure(font, line));
        }
        height = keep == 0 ? 0 : static_cast<int>(keep - 1) * lineStep + fontHeight;
    }
}

Image TextLayout::Render(TTF_Font* font, float horizontalAlign) const {
    Image image(std::max(1, width), std::max(1, height), Color::clear());
    for (size_t index = 0; index < lines.size(); ++index) {
        // Nothing to draw, but the index still advances, so a blank line keeps its height in the
        // block.
        if (lines[index].empty()) {
            continue;
        }
        SDL_Surface* rendered =
            TTF_RenderUTF8_Blended(font, lines[index].c_str(), SDL_Color{255, 255, 255, 255});
        if (!rendered) {
            continue;
        }
        // On little-endian machines this format stores bytes as red, green, blue, alpha, which is
        // why alpha is read at offset 3 below.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(rendered);
        if (!rgba) {
            continue;
        }
        int left = static_cast<int>(std::lround((width - rgba->w) * horizontalAlign));
        int top = static_cast<int>(index) * lineStep;  // rows from the top of the block
        const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
        for (int y = 0; y < rgba->h; ++y) {
            int row = image.height - 1 - (top + y);  // image row 0 is the bottom
            if (row < 0 || row >= image.height) {
                continue;
            }
            for (int x = 0; x < rgba->w; ++x) {
                int column = left + x;
                if (column < 0 || column >= image.width) {
                    continue;
                }
                uint8_t alpha = pixels[y * rgba->pitch + x * 4 + 3];
                uint8_t* target = &image.rgba[(static_cast<size_t>(row) * image.width + column) * 4];
                target[0] = target[1] = target[2] = 255;
                // Lines overlap when the step is smaller than the glyph height; the larger alpha
                // keeps a later line's transparent pixels from erasing an earlier one.
                target[3] = std::max(target[3], alpha);
            }
        }
        SDL_FreeSurface(rgba);
    }
    return image;
}

}  // namespace Engine
