/*
 * Turns a fragment shader file and the vertex file it names into GLSL text, and gathers the
 * settings stated in them. `Shader::Load` runs one `Preprocessor` for each stage, and constructing
 * it does all the work: `Include` reads a file line by line, and `Translate` passes a line on,
 * takes a setting from it or calls `Include` again. Both stages write to the same `Shader`, so
 * they share its file list, defaults and settings. Any problem ends in a `DataError` that starts
 * with the place being read.
 */
#include "engine/render/shader.h"

#include <fmt/format.h>

#include <iomanip>
#include <set>
#include <sstream>

#include "engine/host/files.h"
#include "engine/scene/data.h"

namespace glint {
namespace {

const std::string FOLDER = "shaders/";
const std::string STANDARD_VERTEX_FILE = "vertex/standard.vert";
// `#version` has to come first. `Load` relies on it ending at the first line break, where it
// inserts an extension directive that must stand before the precision statements.
constexpr std::string_view PREAMBLE = "#version 300 es\nprecision highp float;\nprecision highp int;\n";

constexpr std::pair<std::string_view, Blend> BLENDS[] = {{"alpha", Blend::Alpha},
                                                         {"additive", Blend::Additive},
                                                         {"multiply", Blend::Multiply},
                                                         {"screen", Blend::Screen},
                                                         {"opaque", Blend::Opaque}};
constexpr std::pair<std::string_view, Depth> DEPTHS[] = {
    {"test", Depth::Test}, {"write", Depth::Write}, {"off", Depth::Off}};

/// Turns one stage's files into plain GLSL, moving pragmas and uniforms' initialisers into the shader.
class Preprocessor {
public:
    Preprocessor(Shader& shader, const std::string& file) : _shader(shader), _place(FOLDER + file) { Include(file); }

    std::string source{PREAMBLE};
    std::string vertexFile = STANDARD_VERTEX_FILE;

private:
    void Include(const std::string& file) {
        // A file counts once for each stage, which also ends circular includes. The other stage
        // has its own set and may include the same file again.
        if (!_included.insert(file).second) return;
        const auto text = Assets::Read(FOLDER + file);
        if (!text) Fail(fmt::format("there is no \"{}\"", file));
        // Taken before the file is added, so it is the file's index in the list. Nested includes
        // add theirs after it and do not change it.
        const std::size_t fileNumber = _shader.files.size();
        _shader.files.push_back(file);

        std::istringstream lines(*text);
        int lineNumber = 0;
        for (std::string line; std::getline(lines, line);) {
            _place = fmt::format("{}{}:{}", FOLDER, file, ++lineNumber);
            // For an include, the nested text has been added to `source` by the time this returns,
            // and the directive itself leaves an empty line.
            const std::string glsl = Translate(line);
            // Includes break the count of lines, so each says where it came from.
            source += fmt::format("#line {} {}\n{}\n", lineNumber, fileNumber, glsl);
        }
    }

    std::string Translate(const std::string& line) {
        std::istringstream words(line);
        std::string keyword, first, second;
        words >> keyword >> std::quoted(first) >> std::quoted(second);
        // The comment goes first, so that an equals sign or a bracket in it is not taken for an
        // initialiser.
        if (keyword == "uniform") return TakeDefault(line.substr(0, line.find("//")));
        if (keyword == "#include") {
            Include(first);
        } else if (keyword == "#pragma" && first == "full_size") {
            // The first name was already read as `second`. Clearing before each read ends the
            // loop, since a read at the end of the line leaves the string as it was.
            for (std::string name = second; !name.empty(); name.clear(), words >> name) {
                _shader.fullSizeTextures.push_back(name);
            }
            if (_shader.fullSizeTextures.empty()) Fail("full_size needs the names of textures");
        } else if (keyword == "#pragma") {
            ApplyPragma(first, second);
        } else {
            return line;
        }
        return {};
    }

    void ApplyPragma(const std::string& pragma, const std::string& value) {
        if (pragma == "blend") {
            _shader.blend = Choose(BLENDS, value);
        } else if (pragma == "depth") {
            _shader.depth = Choose(DEPTHS, value);
        } else if (pragma == "vertex") {
            vertexFile = value;
        } else if (pragma == "keeps_opacity") {
            _shader.keepsOpacity = true;
        } else if (pragma == "paints_margins") {
            _shader.paintsMargins = true;
        } else if (pragma == "cuts") {
            _shader.cuts = true;
        } else {
            Fail(fmt::format("unknown pragma \"{}\"", pragma));
        }
    }

    /// GLSL ES has no initialisers for uniforms; this returns the declaration without its own.
    std::string TakeDefault(const std::string& line) {
        const auto equals = line.find('=');
        if (equals == std::string::npos) return line;
        // `uniform vec3 tint = vec3(1, 0.5, 0);` splits into the declaration `uniform vec3 tint`
        // and the numbers `1 0.5 0);`, where reading stops at the bracket.
        const std::string declaration = line.substr(0, line.find_last_not_of(' ', equals - 1) + 1);
        const auto bracket = line.find('(', equals);
        std::string numbers = line.substr((bracket == std::string::npos ? equals : bracket) + 1);
        std::ranges::replace(numbers, ',', ' ');

        Vec4 value(0);
        int count = 0;
        for (std::istringstream in(numbers); count < 4 && in >> value[count];) ++count;
        if (count == 0) Fail("a uniform's default must be plain numbers");
        // As in GLSL, `vec3(1)` sets every component, while a bare `= 0.5` becomes (0.5, 0, 0, 0).
        const bool fillsVector = count == 1 && bracket != std::string::npos;
        // The uniform's name is whatever follows the last space of the declaration.
        _shader.defaults.SetVector(declaration.substr(declaration.rfind(' ') + 1), fillsVector ? Vec4(value.x) : value);
        return declaration + ";";
    }

    template <class Choice, std::size_t N>
    Choice Choose(const std::pair<std::string_view, Choice> (&choices)[N], const std::string& word) const {
        for (const auto& [name, choice] : choices) {
            if (name == word) return choice;
        }
        Fail(fmt::format("unknown setting \"{}\"", word));
    }

    [[noreturn]] void Fail(const std::string& problem) const { throw DataError(_place + ": " + problem); }

    Shader& _shader;
    std::string _place;
    std::set<std::string> _included;
};

}  // namespace

std::shared_ptr<Shader> Shader::Load(const std::string& name) {
    const std::string file = name + ".frag";
    // Only a missing fragment file gives null; a missing include or vertex file throws.
    if (!Assets::Find(FOLDER + file)) return nullptr;

    auto shader = std::make_shared<Shader>();
    shader->name = name;
    const Preprocessor fragment(*shader, file);
    shader->fragmentSource = fragment.source;
    shader->vertexSource = Preprocessor(*shader, fragment.vertexFile).source;
    // Where the renderer has no clip distances, the directive is only a warning, and sprites are drawn whole.
    shader->vertexSource.insert(PREAMBLE.find('\n') + 1, "#extension GL_EXT_clip_cull_distance : enable\n");
    shader->movesVertices = fragment.vertexFile != STANDARD_VERTEX_FILE;
    return shader;
}

}  // namespace glint
