#include "app/CommandLine.h"

#include <charconv>

namespace App {

namespace {
bool ParsePositive(const std::string& text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out > 0;
}
}  // namespace

std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
    Options options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = arg + " needs " + what;
                return nullptr;
            }
            return &args[++i];
        };
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--demo") {
            options.demo = true;
        } else if (arg == "--validate-assets") {
            options.validateAssets = true;
        } else if (arg == "--frames") {
            const std::string* text = value("a number of frames");
            if (!text)
                return std::nullopt;
            if (!ParsePositive(*text, options.frames)) {
                error = "--frames needs a positive whole number, not '" + *text + "'";
                return std::nullopt;
            }
        } else if (arg == "--screenshot") {
            const std::string* text = value("a PNG file name");
            if (!text)
                return std::nullopt;
            options.screenshot = *text;
        } else if (arg == "--assets") {
            const std::string* text = value("a folder");
            if (!text)
                return std::nullopt;
            options.assetsDir = *text;
        } else {
            error = "unknown option '" + arg + "' (see --help)";
            return std::nullopt;
        }
    }
    return options;
}

std::string HelpText() {
    return R"(Zenkel TD - a tower-defence game.

Usage: zenkel [options]

  --help               show this text and exit
  --headless           run without a window, on a virtual clock of exactly 1/60 s per frame
  --frames N           stop after N frames (default: until the window is closed; 600 headless)
  --screenshot FILE    write a PNG of the last frame to FILE (headless runs draw offscreen for it)
  --demo               show the engine showcase scene instead of the game
  --validate-assets    check every data asset and report each problem with its path, then exit
  --assets DIR         read the game's assets from DIR instead of the built-in folder

Without a display the game runs headless by itself, says what it did and saves a picture of the
last frame in its data folder.
)";
}

}  // namespace App
