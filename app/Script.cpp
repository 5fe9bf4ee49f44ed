/*
 * Reads a script into a list of commands ordered by frame, and refuses it as a whole at the first
 * fault. Script::Load reads the file and passes its text to Script::Parse, which gives each line
 * to a LineParser and then checks the commands against each other. Faults travel as ScriptError:
 * LineParser throws the bare message, and Parse adds the file and line. Later checks can still
 * name the right line because each command remembers its own.
 */
#include "app/Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace App {

namespace {

using Kind = ScriptCommand::Kind;

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Tap:
            return "tap";
        case Kind::Drag:
            return "drag";
        case Kind::Key:
            return "key";
        case Kind::Wheel:
            return "wheel";
        case Kind::Screenshot:
            return "screenshot";
        case Kind::Quit:
            return "quit";
        case Kind::Do:
            return "do";
    }
    return "?";
}

// Splits at any white space, including the carriage return that a Windows line ending leaves
// behind.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

// The text after the first `skip` words, trimmed: key names and file names may hold spaces.
std::string RestAfter(const std::string& line, size_t skip) {
    // Each round skips the blanks before a word and then the word itself. For "at 5 key Left
    // Shift" and a skip of 3, `at` moves to 2, 4 and 8, and the text from index 9 is "Left Shift".
    // When the line ends early `at` becomes npos, the searches keep returning npos, and the result
    // is empty.
    size_t at = 0;
    for (size_t i = 0; i < skip; ++i) {
        at = line.find_first_not_of(" \t", at);
        at = line.find_first_of(" \t", at);
    }
    const size_t begin = line.find_first_not_of(" \t", at);
    if (begin == std::string::npos) {
        return {};
    }
    return line.substr(begin, line.find_last_not_of(" \t\r") - begin + 1);
}

bool ParseWhole(const std::string& text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out > 0;
}

bool ParseNumber(const std::string& text, float& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars also reads "inf" and "nan" as floats, hence the isfinite test.
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

// Parses one line into one command. It keeps a reference to the line, which must outlive it, and
// needs at least one word because Parse reads words[0] unchecked; Script::Parse skips blank lines
// before it gets here.
class LineParser {
public:
    LineParser(const std::string& line, std::vector<std::string> words)
        : line(line), words(std::move(words)) {}

    ScriptCommand Parse(const ScriptDoHandler* doHandler) {
        if (words[0] != "at") {
            throw Fault("a line starts with 'at FRAME', not '" + words[0] + "'");
        }
        if (words.size() < 2 || !ParseWhole(words[1], command.frame)) {
            throw Fault("FRAME must be a whole number from 1, not '" + (words.size() < 2 ? "" : words[1]) +
                        "'");
        }
        if (words.size() < 3) {
            throw Fault("a command must follow 'at " + words[1] + "'");
        }
        const std::string& name = words[2];
        if (name == "tap") {
            command.kind = Kind::Tap;
            // Count has to come after the kind is set, since its message names the kind, and
            // before Point, which indexes `words` without checking the size.
            Count(2, "X Y");
            command.from = command.to = Point(3);
        } else if (name == "drag") {
            command.kind = Kind::Drag;
            Count(5, "X1 Y1 X2 Y2 FRAMES");
            // The values begin at word 3: X1 Y1 are words 3 and 4, X2 Y2 are 5 and 6, and FRAMES
            // is word 7.
            command.from = Point(3);
            command.to = Point(5);
            if (!ParseWhole(words[7], command.frames)) {
                throw Fault("drag FRAMES must be a whole number from 1, not '" + words[7] + "'");
            }
        } else if (name == "key") {
            command.kind = Kind::Key;
            // Taken from the raw line instead of `words`, so that a name such as "Left Shift"
            // keeps its space.
            command.text = RestAfter(line, 3);
            if (command.text.empty()) {
                throw Fault("key takes a key name, such as Escape or Space");
            }
            command.key = SDL_GetKeyFromName(command.text.c_str());
            if (command.key == SDLK_UNKNOWN) {
                throw Fault("unknown key '" + command.text + "'");
            }
        } else if (name == "wheel") {
            command.kind = Kind::Wheel;
            Count(1, "D");
            // Fractions and negative values pass.
            if (!ParseNumber(words[3], command.notches) || command.notches == 0) {
                throw Fault("wheel takes a number of notches other than 0, not '" + words[3] + "'");
            }
        } else if (name == "screenshot") {
            command.kind = Kind::Screenshot;
            command.text = RestAfter(line, 3);
            if (command.text.empty()) {
                throw Fault("screenshot takes a file name");
            }
        } else if (name == "quit") {
            command.kind = Kind::Quit;
            Count(0, "nothing");
        } else if (name == "do") {
            command.kind = Kind::Do;
            if (words.size() < 4) {
                throw Fault("do takes a command name");
            }
            command.text = words[3];
            command.args.assign(words.begin() + 4, words.end());
            if (!doHandler) {
                throw Fault("no battle commands available (do " + command.text + ")");
            }
            // Asked while the script is read, so an unknown command stops the run before it starts
            // and not in the middle of a battle.
            if (std::string fault = doHandler->Check(command.text, command.args); !fault.empty()) {
                throw Fault("do " + command.text + ": " + fault);
            }
        } else {
            throw Fault("unknown command '" + name + "' (tap, drag, key, wheel, screenshot, quit or do)");
        }
        return command;
    }

private:
    static ScriptError Fault(const std::string& message) { return ScriptError(message); }

    void Count(size_t wanted, const char* what) {
        // The first three words are "at", the frame and the command name. "at 10 tap 300 400" has
        // five words and so two values. Parse has already made sure of three words, without which
        // this unsigned subtraction would wrap around.
        const size_t got = words.size() - 3;
        if (got != wanted) {
            throw Fault(std::string(KindName(command.kind)) + " takes " + what + ", got " +
                        std::to_string(got) + " value(s)");
        }
    }

    glm::vec2 Point(size_t first) {
        glm::vec2 point;
        for (int axis = 0; axis < 2; ++axis) {
            const std::string& text = words[first + static_cast<size_t>(axis)];
            const float limit = Script::referenceSize[axis];
            // Both edges belong to the screen, so 0 and the limit itself are accepted.
            if (!ParseNumber(text, point[axis]) || point[axis] < 0 || point[axis] > limit) {
                throw Fault(std::string(axis == 0 ? "X" : "Y") + " must be a number from 0 to " +
                            std::to_string(static_cast<int>(limit)) +
                            " (the 2400 x 1080 reference screen), not '" + text + "'");
            }
        }
        return point;
    }

    const std::string& line;
    std::vector<std::string> words;
    ScriptCommand command;
};

bool IsPointer(const ScriptCommand& command) {
    return command.kind == Kind::Tap || command.kind == Kind::Drag;
}

}  // namespace

// The frame in which the command's effect ends. A tap or key at frame 10 is let go at 11; a drag
// from frame 10 over 5 frames is let go at 15. The overlap, quit and frame limit checks all rely
// on this.
int ScriptCommand::LastFrame() const {
    switch (kind) {
        case Kind::Tap:
        case Kind::Key:
            return frame + 1;
        case Kind::Drag:
            return frame + frames;
        default:
            return frame;
    }
}

Script Script::Parse(const std::string& text, const std::string& fileName, const ScriptDoHandler* doHandler) {
    Script script;
    script.fileName = fileName;
    std::istringstream stream(text);
    int number = 0;
    auto fault = [&](int line, const std::string& message) {
        return ScriptError(fileName + ":" + std::to_string(line) + ": " + message);
    };
    for (std::string line; std::getline(stream, line);) {
        // Counted before blank and comment lines are skipped, so that it matches the line number
        // in an editor.
        ++number;
        std::vector<std::string> words = Words(line);
        if (words.empty() || words[0][0] == '#') {
            continue;
        }
        try {
            ScriptCommand command = LineParser(line, std::move(words)).Parse(doHandler);
            command.line = number;
            script.list.push_back(std::move(command));
        } catch (const ScriptError& error) {
            throw fault(number, error.what());
        }
    }
    // Lines may stand in any order in the file. The stable sort keeps commands of the same frame
    // in file order. Pointers into the list are taken below, so it must not change after this.
    std::stable_sort(script.list.begin(), script.list.end(),
                     [](const ScriptCommand& a, const ScriptCommand& b) { return a.frame < b.frame; });
    // There is one pointer: a gesture must let go before the next one presses.
    const ScriptCommand* held = nullptr;
    for (const ScriptCommand& command : script.list) {
        if (!IsPointer(command)) {
            continue;
        }
        // A tap at frame 10 lets go at 11, so the next gesture may press at 12 at the earliest.
        // Comparing with the previous gesture alone is enough: each one starts after the one
        // before has ended, so `held` is the latest to let go.
        if (held && command.frame <= held->LastFrame()) {
            throw fault(command.line, std::string(KindName(command.kind)) + " at frame " +
                                          std::to_string(command.frame) + " starts before the " +
                                          KindName(held->kind) + " of line " + std::to_string(held->line) +
                                          " lets go at frame " + std::to_string(held->LastFrame()));
        }
        held = &command;
    }
    // With several quits the earliest counts, and a later one is refused like any other command
    // past the end. A tap at frame 60 is refused too when the run quits at 60, because its release
    // would fall on 61.
    if (const ScriptCommand* quit = script.FindQuit()) {
        script.RequireWithin(quit->frame, "the run quits at frame " + std::to_string(quit->frame) +
                                              " (line " + std::to_string(quit->line) + ")");
    }
    return script;
}

Script Script::Load(const std::string& fileName, const ScriptDoHandler* doHandler) {
    std::ifstream file(fileName, std::ios::binary);
    if (!file) {
        throw ScriptError(fileName + ": cannot read the script");
    }
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str(), fileName, doHandler);
}

// The last entry of the list need not end last: a drag at frame 10 over 50 frames ends at 60,
// after a wheel at 20. An empty script gives 0.
int Script::LastFrame() const {
    int last = 0;
    for (const ScriptCommand& command : list) {
        last = std::max(last, command.LastFrame());
    }
    return last;
}

// A command that ends exactly on `lastFrame` is accepted. The list is in frame order, so the error
// names the offending command that starts first. `reason` completes the sentence after "but".
void Script::RequireWithin(int lastFrame, const std::string& reason) const {
    for (const ScriptCommand& command : list) {
        if (command.LastFrame() > lastFrame) {
            throw ScriptError(fileName + ":" + std::to_string(command.line) + ": " + KindName(command.kind) +
                              " acts until frame " + std::to_string(command.LastFrame()) + " but " + reason);
        }
    }
}

// Returns the earliest quit because the list is sorted. The pointer refers into this script's
// list, so it is valid only as long as that list is.
const ScriptCommand* Script::FindQuit() const {
    for (const ScriptCommand& command : list) {
        if (command.kind == Kind::Quit) {
            return &command;
        }
    }
    return nullptr;
}

}  // namespace App
