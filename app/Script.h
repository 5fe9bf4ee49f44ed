#pragma once

#include <SDL.h>

#include <glm/glm.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace App {

// The commands of `at FRAME do NAME ARGS...` lines (battle commands). The parser checks every
// such line through the handler before anything runs.
class ScriptDoHandler {
public:
    virtual ~ScriptDoHandler() = default;
    // The fault of a command, or empty when it can run.
    virtual std::string Check(const std::string& name, const std::vector<std::string>& args) const = 0;
    virtual void Run(const std::string& name, const std::vector<std::string>& args) = 0;
};

// A script line that cannot run: "FILE:LINE: fault".
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ScriptCommand {
    enum class Kind { Tap, Drag, Key, Wheel, Screenshot, Quit, Do };

    int line = 0;
    int frame = 0;  // counted from 1, the first frame of the run
    Kind kind = Kind::Quit;
    // Tap and drag points, in the 2400 x 1080 reference screen with the origin at the top left.
    glm::vec2 from{0.0f};
    glm::vec2 to{0.0f};
    int frames = 0;  // how long a drag lasts
    SDL_Keycode key = SDLK_UNKNOWN;
    float notches = 0;  // wheel, positive away from the player
    std::string text;   // screenshot file, key name or battle command name
    std::vector<std::string> args;

    // The last frame this command acts in: a tap or key lets go one frame later, a drag at its end.
    int LastFrame() const;
};

// One command a line: `at FRAME tap X Y`, `at FRAME drag X1 Y1 X2 Y2 FRAMES`, `at FRAME key NAME`,
// `at FRAME wheel D`, `at FRAME screenshot FILE`, `at FRAME quit`, `at FRAME do NAME ARGS...`.
// Blank lines and lines starting with '#' are skipped.
class Script {
public:
    static constexpr glm::vec2 referenceSize{2400.0f, 1080.0f};

    // Parses every line or throws ScriptError naming `fileName`, the line and the fault. Without a
    // handler a `do` line is an error.
    static Script Parse(const std::string& text, const std::string& fileName,
                        const ScriptDoHandler* doHandler = nullptr);
    static Script Load(const std::string& fileName, const ScriptDoHandler* doHandler = nullptr);

    // In frame order; lines of the same frame keep their order.
    const std::vector<ScriptCommand>& commands() const { return list; }
    // The frame the script is done in (0 when empty).
    int LastFrame() const;
    // The first quit command, or null.
    const ScriptCommand* FindQuit() const;
    // Throws ScriptError for the first command still acting after `lastFrame`, which `reason`
    // explains ("the run stops after --frames 60").
    void RequireWithin(int lastFrame, const std::string& reason) const;

private:
    std::string fileName;
    std::vector<ScriptCommand> list;
};

}  // namespace App
