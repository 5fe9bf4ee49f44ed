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
        } else if (arg == "--battle") {
            const std::string* text = value("a stage id");
            if (!text)
                return std::nullopt;
            options.battle = *text;
        } else if (arg == "--difficulty") {
            const std::string* text = value("0, 1 or 2");
            if (!text)
                return std::nullopt;
            if (*text != "0" && *text != "1" && *text != "2") {
                error = "--difficulty needs 0 (normal), 1 (hard) or 2 (extreme), not '" + *text + "'";
                return std::nullopt;
            }
            options.difficulty = (*text)[0] - '0';
        } else if (arg == "--auto-waves") {
            options.autoWaves = true;
        } else if (arg == "--seed") {
            const std::string* text = value("a whole number");
            if (!text)
                return std::nullopt;
            std::uint32_t seed = 0;
            auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), seed);
            if (ec != std::errc() || end != text->data() + text->size()) {
                error = "--seed needs a whole number from 0 to 4294967295, not '" + *text + "'";
                return std::nullopt;
            }
            options.seed = seed;
        } else if (arg == "--record") {
            const std::string* text = value("a file name");
            if (!text)
                return std::nullopt;
            options.record = *text;
        } else if (arg == "--replay") {
            const std::string* text = value("a recording file");
            if (!text)
                return std::nullopt;
            options.replay = *text;
        } else if (arg == "--autoplay") {
            options.autoplay = "strong";
            if (i + 1 < args.size() && (args[i + 1] == "careful" || args[i + 1] == "strong")) {
                options.autoplay = args[++i];
            }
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
  --demo               show the engine showcase scene (also what plays by default for now)
  --validate-assets    check every data asset and report each problem with its path, then exit
  --assets DIR         read the game's assets from DIR instead of the built-in folder
  --battle STAGE       play a battle on STAGE (a catalogue id such as stage-01, exercise-N or
                       experiment-0) until it is won or lost, or --frames run out
  --difficulty N       the battle's difficulty: 0 normal (default), 1 hard, 2 extreme
  --auto-waves         start each wave of the battle as soon as its interval begins
  --seed N             seed of the battle's outcome (dodges, offsets, attack rolls); default 1
  --record FILE        write every command the battle accepted, with its fixed step, to FILE
  --replay FILE        play a recording back headless; its stage, difficulty and seed are used
  --autoplay [BOT]     let the bot play the battle: careful, or strong (default)

Without a display the game runs headless by itself, says what it did and saves a picture of the
last frame in its data folder.
)";
}

}  // namespace App
