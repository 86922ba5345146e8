/// Evaluates texts made of True, False, and, or, "!" and parentheses.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace glint::BooleanLogicParser {

struct SyntaxError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class Token {
    NegationToken,
    OpenParenthesisToken,
    ClosedParenthesisToken,
    TrueToken,
    FalseToken,
    AndToken,
    OrToken,
};

class Tokenizer {
public:
    explicit Tokenizer(std::string text) : _text(std::move(text)) {}

    std::vector<Token> Tokenize();

private:
    Token ParseSymbol();
    Token ParseKeyword();

    std::string _text;
    std::size_t _reader = 0;
};

/// Both operators have the same precedence and group from the left; a "!" after an operator groups all to its right.
class Parser {
public:
    explicit Parser(std::vector<Token> tokens) : _tokens(std::move(tokens)) {}

    /// Evaluates one expression; tokens left over after it are ignored.
    bool Parse();

private:
    bool ParseBoolean();
    std::optional<Token> Current() const;
    bool Accept(Token token);

    std::vector<Token> _tokens;
    std::size_t _cursor = 0;
    int _depth = 0;
};

}  // namespace glint::BooleanLogicParser
