/*
 * Turns the program's arguments into an Options value, or into one error message. ParseCommandLine
 * walks the arguments once from left to right, and an option that takes a value moves the shared
 * index past it. Numbers go through small parsers that accept a text only when all of it is used.
 * The first fault ends the parse and no Options come back, so a caller never sees half-filled
 * settings. Conflicts between options are not judged here.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace App {

namespace {
// from_chars stops at the first character it can't use, so the test on `end` is what refuses
// "12px", which would otherwise read as 12. Leading spaces, a plus sign, empty text and values too
// large for an int fail as well.
bool ParsePositive(const std::string& text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out > 0;
}

// "1280x576": both sides positive and no larger than any GL implementation draws.
bool ParseSize(const std::string& text, int& width, int& height) {
    constexpr int largest = 16384;
    const size_t x = text.find('x');
    // "1280x576" splits at index 4 into "1280" and "576". A second x, as in "1280x576x2", stays in
    // the right-hand part and fails there. The && order matters: the sizes are compared only once
    // both have been parsed.
    return x != std::string::npos && ParsePositive(text.substr(0, x), width) &&
           ParsePositive(text.substr(x + 1), height) && width <= largest && height <= largest;
}

// Unlike ParsePositive this takes 0, which is a valid seed. Reading into an unsigned type makes
// from_chars refuse "-1", and 4294967296 is out of range.
bool ParseSeed(const std::string& text, std::uint32_t& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}
}  // namespace

// The walk starts at index 0, so `args` must not contain the program's name: it would be refused
// as an unknown option. When an option that takes a value is repeated, the last value wins.
std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
    Options options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Fetches the value of the current option. It captures `i` by reference so that it can
        // move the loop on; at the end of the arguments it fills `error` and returns null, and the
        // caller then gives up.
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = arg + " needs " + what;
                return nullptr;
            }
            // Stepping `i` here keeps the loop from reading the value as the next option. `arg`
            // still refers to the option itself, so later messages name the right one. The value
            // is taken as it stands, even when it begins with dashes.
            return &args[++i];
        };
        if (arg == "--help" || arg == "-h") {
            // Only a flag: parsing goes on, so a bad option after --help is still an error.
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
            // Zero is refused because Options uses 0 to mean that no number was given.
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
            // The test above leaves only one-character texts, so the first character is the whole
            // value: '2' - '0' gives 2.
            options.difficulty = (*text)[0] - '0';
        } else if (arg == "--auto-waves") {
            options.autoWaves = true;
        } else if (arg == "--seed") {
            const std::string* text = value("a number");
            if (!text)
                return std::nullopt;
            // Parsed into a local first, so that options.seed stays empty unless a seed was given;
            // an empty seed and seed 0 mean different things.
            std::uint32_t seed = 0;
            if (!ParseSeed(*text, seed)) {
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
            // The bot's name is optional, so the next argument is looked at before it is taken.
            // "--autoplay careful" uses both words; in "--autoplay --seed 5" the bot stays
            // "strong" and --seed is read next. Any other word is left for the next round, where
            // "--autoplay fast" ends as unknown option 'fast'.
            if (i + 1 < args.size() && (args[i + 1] == "careful" || args[i + 1] == "strong")) {
                options.autoplay = args[++i];
            }
        } else if (arg == "--assets") {
            const std::string* text = value("a folder");
            if (!text)
                return std::nullopt;
            options.assetsDir = *text;
        } else if (arg == "--data") {
            const std::string* text = value("a folder");
            if (!text)
                return std::nullopt;
            options.dataDir = *text;
        } else if (arg == "--window") {
            const std::string* text = value("a size such as 1280x576");
            if (!text)
                return std::nullopt;
            // Both sides are set together or the parse fails, so Play can test the width alone to
            // learn whether a size was given.
            if (!ParseSize(*text, options.windowWidth, options.windowHeight)) {
                error = "--window needs WIDTHxHEIGHT in pixels (1 to 16384 each), not '" + *text + "'";
                return std::nullopt;
            }
        } else if (arg == "--script") {
            const std::string* text = value("a script file");
            if (!text)
                return std::nullopt;
            options.script = *text;
        } else if (arg == "--report") {
            const std::string* text = value("a JSON file name");
            if (!text)
                return std::nullopt;
            options.report = *text;
        } else {
            error = "unknown option '" + arg + "' (see --help)";
            return std::nullopt;
        }
    }
    return options;
}

// This text is kept by hand: an option added to or changed in ParseCommandLine has to be changed
// here too. It is a raw string, so line breaks and indentation are printed exactly as they are
// written.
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
  --data DIR           keep the player's files (saves, settings) in DIR instead of the user folder
  --window WxH         the window's size, or the picture's size headless (e.g. 1280x576)
  --seed N             seed every random source and the battle's outcome, so that a run repeats
                       exactly (a battle without one draws its own and records it)
  --script FILE        play FILE's commands, one a line, each at a frame counted from 1:
                         at FRAME tap X Y                 press and let go one frame later
                         at FRAME drag X1 Y1 X2 Y2 FRAMES press, move for FRAMES frames, let go
                         at FRAME key NAME                an SDL key name: Escape, Space, F3, A...
                         at FRAME wheel D                 D notches, positive away from the player
                         at FRAME screenshot FILE         a PNG of that frame
                         at FRAME quit                    stop after that frame
                       points are in a 2400 x 1080 screen with the origin at the top left, scaled
                       to the window; '#' starts a comment line. A bad line stops the game before
                       it starts (exit status 2). Headless, the run ends with the script.
  --report FILE        at exit, write JSON: frames run, the live screens, the battle's state
  --battle STAGE       play a battle on STAGE (a catalogue id such as stage-01, exercise-N or
                       experiment-0) until it is won or lost, or --frames run out
  --difficulty N       the battle's difficulty: 0 normal (default), 1 hard, 2 extreme
  --auto-waves         start each wave of the battle as soon as its interval begins
  --record FILE        write every command the battle accepted, with its fixed step, to FILE
  --replay FILE        play a recording back headless; its stage, difficulty and seed are used
  --autoplay [BOT]     let the bot play the battle: careful, or strong (default)

Without a display the game runs headless by itself, says what it did and saves a picture of the
last frame in its data folder.
)";
}

}  // namespace App
