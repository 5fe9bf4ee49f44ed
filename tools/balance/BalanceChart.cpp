/*
 * Draws the results as two stacked bar panels, one per bot, and saves them as a PNG. DrawChart
 * sizes the picture from the number of stages and the highest lives left, then paints grid, stage
 * numbers and bars through a small pixel canvas. Won and LivesLeft come from the balance table's
 * code, so both agree on what a win is.
 */
#include "tools/balance/BalanceChart.h"

#include <algorithm>
#include <map>

#include "engine/resources/Image.h"
#include "tools/balance/BalanceTable.h"

namespace Balance {

namespace {
constexpr int left = 40;
constexpr int barWidth = 6;
constexpr int groupGap = 8;
constexpr int panelHeight = 200;
constexpr int panelGap = 40;
constexpr int top = 20;
constexpr int bottomText = 24;

// Digits as 3 x 5 pixel glyphs, rows from the top.
const char* const digits[10][5] = {{"###", "#.#", "#.#", "#.#", "###"}, {".#.", "##.", ".#.", ".#.", "###"},
                                   {"###", "..#", "###", "#..", "###"}, {"###", "..#", "###", "..#", "###"},
                                   {"#.#", "#.#", "###", "..#", "..#"}, {"###", "#..", "###", "..#", "###"},
                                   {"###", "#..", "###", "#.#", "###"}, {"###", "..#", ".#.", ".#.", ".#."},
                                   {"###", "#.#", "###", "#.#", "###"}, {"###", "#.#", "###", "..#", "###"}};

// A white picture addressed from the top left, with the few shapes the chart needs.
class Canvas {
public:
    Canvas(int width, int height) : image(width, height, Engine::Color(1, 1, 1, 1)) {}

    // In picture rows from the top.
    void Fill(int x0, int y0, int x1, int y1, Engine::Color color) {
        // The end row and column are excluded, and the rectangle is clipped to the picture. Image
        // counts rows from the bottom, so row 0 here is written to height - 1.
        for (int y = std::max(y0, 0); y < std::min(y1, image.height); ++y) {
            for (int x = std::max(x0, 0); x < std::min(x1, image.width); ++x) {
                image.SetPixel(x, image.height - 1 - y, color);
            }
        }
    }
    // Each digit takes four columns, three for the glyph and one as a gap, so the 2 of 12 starts
    // at x + 4. The value must not be negative, as there is no glyph for a minus sign.
    void Number(int x, int y, int value, Engine::Color color, int scale = 1) {
        const std::string text = std::to_string(value);
        for (size_t i = 0; i < text.size(); ++i) {
            const auto& glyph = digits[text[i] - '0'];
            for (int row = 0; row < 5; ++row) {
                for (int column = 0; column < 3; ++column) {
                    if (glyph[row][column] == '#') {
                        const int px = x + (static_cast<int>(i) * 4 + column) * scale;
                        Fill(px, y + row * scale, px + scale, y + (row + 1) * scale, color);
                    }
                }
            }
        }
    }
    void Cross(int x, int y, int size, Engine::Color color) {
        for (int i = 0; i < size; ++i) {
            Fill(x + i, y + i, x + i + 1, y + i + 1, color);
            Fill(x + size - 1 - i, y + i, x + size - i, y + i + 1, color);
        }
    }

    Engine::Image image;
};
}  // namespace

bool DrawChart(const std::vector<Game>& games, const std::vector<std::string>& stageOrder,
               const std::string& file, std::string& error) {
    const Engine::Color colours[3] = {Engine::Color(0.25f, 0.65f, 0.3f, 1),
                                      Engine::Color(0.95f, 0.6f, 0.15f, 1),
                                      Engine::Color(0.85f, 0.2f, 0.2f, 1)};
    const Engine::Color ink(0.2f, 0.2f, 0.2f, 1), grid(0.88f, 0.88f, 0.88f, 1);
    int most = 5;
    for (const Game& game : games) {
        most = std::max(most, LivesLeft(game));
    }
    // Rounds up to a multiple of 5 so the top grid line falls on the panel's edge: 7 becomes 10,
    // and 10 stays 10. Starting from 5 keeps the scale above zero when no game was won.
    most = (most + 4) / 5 * 5;
    const int group = 3 * barWidth + groupGap;
    const int width = left + static_cast<int>(stageOrder.size()) * group + 20;
    const int height = top + 2 * (panelHeight + bottomText) + panelGap;
    Canvas canvas(width, height);
    std::map<std::string, size_t> column;
    for (size_t i = 0; i < stageOrder.size(); ++i) {
        // Column by stage id; games of a stage not in the order are left out below.
        column[stageOrder[i]] = i;
    }
    for (int panel = 0; panel < 2; ++panel) {
        const std::string bot = panel == 0 ? "careful" : "strong";
        // Row of the panel's zero line: 220 for the upper panel and 484 for the lower.
        const int base = top + panel * (panelHeight + bottomText + panelGap) + panelHeight;
        for (int lives = 0; lives <= most; lives += 5) {
            // With a top of 20, the line for 5 lives lies 5 * 200 / 20 = 50 rows above the base.
            const int y = base - lives * panelHeight / most;
            canvas.Fill(left, y, width - 10, y + 1, lives == 0 ? ink : grid);
            canvas.Number(4, y - 2, lives, ink);
        }
        for (size_t i = 0; i < stageOrder.size(); ++i) {
            canvas.Number(left + static_cast<int>(i) * group + 2, base + 12, static_cast<int>(i) + 1, ink);
        }
        for (const Game& game : games) {
            if (game.bot != bot || !column.count(game.stageId)) {
                continue;
            }
            // Groups are 26 pixels apart and bars 6, so the third stage on hard starts at 40 + 52
            // + 6 = 98. Difficulty must be 0 to 2, as it also picks the colour.
            const int x = left + static_cast<int>(column[game.stageId]) * group + game.difficulty * barWidth;
            if (Won(game)) {
                canvas.Fill(x, base - LivesLeft(game) * panelHeight / most, x + barWidth - 1, base,
                            colours[game.difficulty]);
            } else {
                // A game without a report does not count as won, so it gets a cross too.
                canvas.Cross(x, base + 3, barWidth - 1, colours[game.difficulty]);
            }
        }
    }
    return canvas.image.SavePng(file, &error);
}

}  // namespace Balance
