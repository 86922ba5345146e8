/*
 * Runs a script line by line: the first word picks a method from a table, and the method reads the
 * rest of the line and acts on the current run's driver. The first scene is loaded by the first
 * command that asks for `Game()`, so a `pref` placed ahead of it is set before the game boots.
 * Commands fail by throwing, and `RunScript` adds what the game logged as an error and throws
 * again with the line's number and text, which ends the script. `restart` and `progress` replace
 * the run, while the random stream and the allowed errors carry on.
 */
#include "tools/playtest/playtest.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include <charconv>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "economy/lives/lives_system.h"
#include "engine/host/application.h"
#include "engine/host/files.h"
#include "engine/host/preferences.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "play/controller/game_controller.h"
#include "tools/players/aiming.h"
#include "tools/players/monkey.h"
#include "tools/players/players.h"
#include "tools/players/prompts.h"
#include "tools/players/traveller.h"
#include "tools/playtest/game_state.h"
#include "tools/playtest/shortcuts.h"

namespace glint {
namespace {

// Counted on the game's simulated clock, not in the time that the run really takes.
constexpr float PATIENCE_SECONDS = 60;

// The whole text has to be the number: "12" gives 12, while "12a", "+12" and an empty text give
// nothing.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// A claim about the game's state: "[no] KEY [VALUE]".
struct Claim {
    bool denied = false;
    std::string key, value;

    // Without a value, the key must be there and not empty. A number or a boolean is never empty,
    // so `won` alone holds in any level, and `won true` is the claim that it is won. With a value,
    // one matching element is enough: `buttons Play` looks through the list, and `record 250`
    // holds if the coins, the keys or the stars are 250.
    bool Holds() const {
        const nlohmann::ordered_json state = GameState();
        const auto equal = [&](const auto& item) {
            // Strings are compared as they are and everything else by its JSON text, so a barrel
            // at 90 degrees has to be written as 90.0.
            return (item.is_string() ? item : nlohmann::ordered_json(item.dump())) == value;
        };
        const auto found = state.find(key);
        // Iterating over a single value gives that value.
        return denied !=
               (found != state.end() && (value.empty() ? !found->empty() : std::ranges::any_of(*found, equal)));
    }
};

}  // namespace

/// The rest of a script line.
class Playtest::Words {
public:
    explicit Words(const std::string& line) : _stream(line) {}

    // Skips blanks first, so that spaces at the end of a line do not count as an argument.
    bool Any() { return (_stream >> std::ws).peek() != EOF; }

    std::string Word() {
        std::string word;
        if (!(_stream >> word)) throw PlaytestFailure("an argument is missing");
        return word;
    }

    // Takes the line to its end, so names may contain spaces, as in `click Level 3`. Blanks in
    // front are dropped, but those at the end stay part of the text.
    std::string Rest() {
        std::string rest;
        std::getline(_stream >> std::ws, rest);
        return rest;
    }

    template <class T = float>
    T Number() {
        const std::string word = Word();
        const std::optional<T> number = Parse<T>(word);
        // The parser accepts "inf" and "nan" for floating-point types, so those are turned away
        // here.
        if (!number || !std::isfinite(*number)) throw PlaytestFailure("\"" + word + "\" is not a number");
        return *number;
    }

    Vec2 Point() {
        // Read in a statement of its own, because C++ leaves open in which order a call's
        // arguments are worked out. Commands with several arguments do the same.
        const float x = Number();
        return WindowPointAt(x, Number());
    }

    Claim ReadClaim() {
        Claim claim{.key = Word()};
        if (claim.key == "no") claim = {.denied = true, .key = Word()};
        claim.value = Rest();
        return claim;
    }

private:
    std::istringstream _stream;
};

Playtest::Playtest(NewRun newRun) : _newRun(std::move(newRun)) {
    // Listening starts before the first run does, so errors logged during the start are caught as
    // well. They are reported with the first command of the script.
    _subscription = Log::Listen([this](LogKind kind, std::string_view message, std::string_view) {
        const auto allows = [&](const std::string& text) { return message.find(text) != message.npos; };
        // An allowed text may stand anywhere in the message. This is decided when the message is
        // logged, so `allow` has to come before the command that causes the error.
        if (IsFailure(kind) && std::ranges::none_of(_allowedErrors, allows)) _errors.emplace_back(message);
    });
    StartRun();
    _random = Random::Cosmetic();
}

void Playtest::StartRun() {
    // The driver refers to the runtime that `_newRun` is about to replace, so it has to go first.
    _driver.reset();
    _driver.emplace(_newRun());
    _booted = false;
    // Frame numbers noted in the old run mean nothing in the new one. At 0, an `until` right after
    // a restart accepts whatever was broadcast from frame 1 on.
    _commandFrame = _previousCommandFrame = 0;
}

Driver& Playtest::Game() {
    // The flag is set before the scene loads, so this happens once in a run.
    if (!std::exchange(_booted, true)) Scenes::Load(0);
    return *_driver;
}

void Playtest::RunScript(std::string_view script, std::string_view source) {
    std::istringstream lines{std::string(script)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        Words words(line);
        // Blank lines and comments are skipped after they are counted, so the reported numbers
        // match the script.
        if (!words.Any() || line[line.find_first_not_of(" \t")] == '#') continue;
        std::string problem;
        try {
            RunCommand(words);
        } catch (const std::exception& error) {
            problem = error.what();
        }
        // An error in the log fails the line even if its command succeeded. Only the first one is
        // quoted, and the list is cleared so that none carries over to the next line.
        if (!_errors.empty()) problem += (problem.empty() ? "the game logged: " : "; the game logged: ") + _errors[0];
        _errors.clear();
        if (!problem.empty()) throw PlaytestFailure(fmt::format("{}:{}: {}: {}", source, number, line, problem));
    }
}

void Playtest::RunCommand(Words& words) {
    static const std::map<std::string_view, void (Playtest::*)(Words&)> COMMANDS = {
        {"aim", &Playtest::Aim},           {"level", &Playtest::ChangeLevel}, {"allow", &Playtest::Allow},
        {"answer", &Playtest::Answer},     {"autoplay", &Playtest::Autoplay}, {"await", &Playtest::Await},
        {"click", &Playtest::Click},       {"dialog", &Playtest::Dialog},     {"clock", &Playtest::Clock},
        {"drag", &Playtest::Drag},         {"expect", &Playtest::Expect},     {"hold", &Playtest::Hold},
        {"key", &Playtest::PressKey},      {"lives", &Playtest::Lives},       {"monkey", &Playtest::Monkey},
        {"move", &Playtest::Move},         {"press", &Playtest::Press},       {"release", &Playtest::Release},
        {"pref", &Playtest::Preference},   {"progress", &Playtest::Progress}, {"resize", &Playtest::Resize},
        {"restart", &Playtest::Restart},   {"scene", &Playtest::Scene},       {"screenshot", &Playtest::Screenshot},
        {"state", &Playtest::State},       {"tap", &Playtest::Tap},           {"travel", &Playtest::Travel},
        {"until", &Playtest::Until},       {"wait", &Playtest::Wait},         {"wheel", &Playtest::Wheel},
        {"chmod", &Playtest::Permissions},
    };
    // These put a finger down of their own.
    static const std::set<std::string_view> TOUCHING = {"aim",  "answer", "autoplay", "click", "drag",
                                                        "hold", "monkey", "press",    "tap",   "travel"};
    const auto command = COMMANDS.find(words.Word());
    if (command == COMMANDS.end()) throw PlaytestFailure("there is no such command");
    // Asks `_driver` and not `Game()`, because the check must not load the first scene ahead of a
    // command such as `scene` or `pref`.
    if (_driver->Finger() && TOUCHING.contains(command->first))
        throw PlaytestFailure("a finger is down: release it first");
    // Keeps the frame at which the previous command began, so that `until` also hears what that
    // command set off. If a `tap` begins at frame 100 and the event comes in frame 102, an `until`
    // that begins at frame 103 compares 102 with 100 and returns at once.
    _previousCommandFrame = std::exchange(_commandFrame, Time::FrameCount());
    (this->*command->second)(words);
    // Checked only now, because each command knows for itself how much it reads; by this time it
    // has already taken effect.
    if (words.Any()) throw PlaytestFailure("there are too many arguments");
}

void Playtest::Wait(Words& words) { Game().Wait(words.Number()); }
void Playtest::Tap(Words& words) { Game().Tap(words.Point()); }
void Playtest::Clock(Words& words) { Calendar::Advance(words.Number<double>()); }
void Playtest::Screenshot(Words& words) { Game().Screenshot(words.Rest()); }
void Playtest::Monkey(Words& words) { PlayAsMonkey(Game(), words.Number(), _random); }
void Playtest::Restart(Words&) { StartRun(); }

void Playtest::State(Words&) {
    // Prints one line. Bytes in a label that are not valid UTF-8 are replaced, where the default
    // would be to throw.
    std::cout << GameState().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << std::endl;
}

void Playtest::Allow(Words& words) {
    if (!words.Any()) throw PlaytestFailure("an argument is missing");
    _allowedErrors.push_back(words.Rest());
}

void Playtest::Until(Words& words) {
    const std::string event = words.Word();
    const auto heard = [&] { return _driver->LastBroadcastFrame(event) > _previousCommandFrame; };
    if (!Game().WaitUntil(heard, words.Any() ? words.Number() : PATIENCE_SECONDS)) {
        throw PlaytestFailure("it was never broadcast; the state is " + GameState().dump());
    }
}

void Playtest::Hold(Words& words) {
    const Vec2 point = words.Point();
    Game().Hold(point, words.Number());
}

void Playtest::Drag(Words& words) {
    const Vec2 from = words.Point();
    const Vec2 to = words.Point();
    Game().Drag(from, to, words.Number());
}

void Playtest::Press(Words& words) { Game().Press(words.Point()); }

void Playtest::Move(Words& words) {
    const Vec2 to = words.Point();
    const float seconds = words.Number();
    if (!Game().Finger()) throw PlaytestFailure("no finger is down");
    Game().MoveTo(to, seconds);
}

void Playtest::Release(Words&) {
    if (!Game().Finger()) throw PlaytestFailure("no finger is down");
    Game().Release();
}

void Playtest::Wheel(Words& words) {
    InputFeed::Scroll(words.Number());
    Game().Frame();
}

void Playtest::PressKey(Words& words) {
    const std::string name = words.Word();
    // The size is in bytes, so a character outside ASCII, which takes several in UTF-8, is
    // refused.
    if (name != "escape" && name.size() != 1) throw PlaytestFailure("there is no such key");
    Game().PressKey(name == "escape" ? Key::Escape : CharacterKey(name[0]));
}

void Playtest::Click(Words& words) {
    const std::optional<Vec2> point = FindClickable(words.Rest());
    if (!point) throw PlaytestFailure("it cannot be clicked; the state is " + GameState().dump());
    Game().Tap(*point);
}

void Playtest::Expect(Words& words) {
    if (!words.ReadClaim().Holds()) throw PlaytestFailure("the state is " + GameState().dump());
}

void Playtest::Await(Words& words) {
    const Claim claim = words.ReadClaim();
    // Working out the state costs more than a frame does.
    constexpr int FRAMES_BETWEEN_LOOKS = 4;
    // A claim that already holds passes without playing a frame. After that it is looked at only
    // in frames whose number is a multiple of 4, so success may be noticed up to three frames
    // late.
    if (!claim.Holds() &&
        !Game().WaitUntil([&] { return Time::FrameCount() % FRAMES_BETWEEN_LOOKS == 0 && claim.Holds(); },
                          PATIENCE_SECONDS)) {
        throw PlaytestFailure("it never came about; the state is " + GameState().dump());
    }
}

void Playtest::ChangeLevel(Words& words) {
    const int branch = words.Number<int>();
    if (!GoToLevel(Game(), branch, words.Number<int>()))
        throw PlaytestFailure("there is no such level, or it did not load");
}

void Playtest::Aim(Words& words) {
    if (!AimAt(Game(), words.Number()))
        throw PlaytestFailure("the barrel would not turn there; the state is " + GameState().dump());
}

void Playtest::Autoplay(Words& words) {
    const std::string haltAt = words.Rest();
    Game().WaitUntil([] { return GameController::instance != nullptr; }, PATIENCE_SECONDS);
    const PlayResult played = PlayLevel(Game(), Player::Careful, _random, haltAt);
    // Stopping at the dialog named in `haltAt` counts as success, just as a win or a loss does.
    if (!played.decided && !played.halted) {
        throw PlaytestFailure("the level was neither won nor lost; the state is " + GameState().dump());
    }
}

void Playtest::Answer(Words&) {
    if (!AnswerPrompt(Game())) throw PlaytestFailure("nothing asks for an answer; the state is " + GameState().dump());
}

void Playtest::Travel(Words& words) {
    const int lastLevel = words.Number<int>();
    if (!TravelTo(Game(), lastLevel, _random, words.Rest()))
        throw PlaytestFailure("it got stuck; the state is " + GameState().dump());
}

void Playtest::Scene(Words& words) {
    // Marks the run as booted, and goes through `_driver`, so that `Game()` does not load scene 0
    // over the one named here.
    _booted = true;
    Scenes::Load(words.Rest());
    _driver->Frame();
}

void Playtest::Dialog(Words& words) {
    if (!ShowDialog(words.Word())) throw PlaytestFailure("there is no such dialog here");
    Game().Frame();
}

void Playtest::Preference(Words& words) {
    const std::string key = words.Word(), value = words.Rest();
    // The form of the value decides its type, and whole numbers are tried first because they would
    // also parse as floats: 5 is stored as an int, 5.0 as a float and "five" as a string. A whole
    // number too large for an int ends up as a float.
    if (const auto whole = Parse<int>(value)) return Preferences::SetInt(key, *whole);
    if (const auto number = Parse<float>(value)) return Preferences::SetFloat(key, *number);
    Preferences::SetString(key, value);
}

void Playtest::Resize(Words& words) {
    const std::string name = words.Word(), length = words.Word();
    if (name.find('/') != std::string::npos)
        throw PlaytestFailure("a file of the data folder has no folder in its name");
    // The position of the letter gives the shift, 10 bits for K, 20 for M and 30 for G: 2K is 2 <<
    // 10, or 2048 bytes. Without a unit the number is taken as bytes, and a small letter makes it
    // invalid.
    const std::size_t unit = std::string_view("KMG").find(length.back());
    const std::optional<std::uintmax_t> count =
        Parse<std::uintmax_t>(unit == std::string_view::npos ? length : length.substr(0, length.size() - 1));
    if (!count) throw PlaytestFailure("\"" + length + "\" is not a number of bytes");
    const std::string path = Application::DataFolder() + "/" + name;
    // `resize_file` needs an existing file, so a missing one is first made empty. Growing a file
    // fills the new part with zeros.
    if (!Files::Exists(path) && !Files::Replace(path, "")) throw PlaytestFailure("cannot make " + path);
    std::error_code error;
    std::filesystem::resize_file(path, *count << (unit == std::string_view::npos ? 0 : 10 * (unit + 1)), error);
    if (error) throw PlaytestFailure("cannot resize " + path + ": " + error.message());
}

void Playtest::Permissions(Words& words) {
    const std::string name = words.Word(), mode = words.Word();
    if (name.find('/') != std::string::npos)
        throw PlaytestFailure("a file of the data folder has no folder in its name");
    // With the digits and the length checked here, `stoul` below cannot throw. Both 644 and 0644
    // are accepted.
    const bool octal = !mode.empty() && mode.size() <= 4 && mode.find_first_not_of("01234567") == std::string::npos;
    if (!octal) throw PlaytestFailure("\"" + mode + "\" is not an octal mode");
    // The name "." stands for the data folder itself.
    const std::string path = name == "." ? Application::DataFolder() : Application::DataFolder() + "/" + name;
    if (chmod(path.c_str(), static_cast<mode_t>(std::stoul(mode, nullptr, 8))) != 0)
        throw PlaytestFailure("cannot change the permissions of " + path + ": " + std::strerror(errno));
}

void Playtest::Lives(Words& words) {
    const int lives = words.Number<int>();
    if (lives < 0 || lives > LivesSystem::MaxLives()) throw PlaytestFailure("that is no number of lives");
    // As if the last was lost just now: the next comes when it would.
    LivesSystem::Instance()->SetWaitTime(LivesSystem::TimeSeconds());
    LivesSystem::Instance()->SetLives(lives);
}

void Playtest::Progress(Words& words) {
    WriteProgress(words.Number<int>());
    // The new run stays unbooted until a later command needs the game, which then starts from the
    // progress just written.
    StartRun();
}

}  // namespace glint
