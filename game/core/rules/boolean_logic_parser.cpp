/*
 * Evaluates conditions made of true, false, and, or, ! and parentheses. The Tokenizer first turns
 * the whole text into tokens; the Parser then walks them with one cursor, computing the value as
 * it reads instead of building a tree. Parse handles operators and ParseBoolean single values, and
 * they call each other for nested parts. Bad input ends in a SyntaxError.
 */
#include "core/rules/boolean_logic_parser.h"

#include <fmt/format.h>

#include "core/helpers/strings.h"

namespace glint::BooleanLogicParser {
namespace {

/// Far beyond any real condition, and far below what the stack can take.
constexpr int MAX_NESTING = 256;

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// The range from tab to carriage return also covers line feed, vertical tab and form feed.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

std::vector<Token> Tokenizer::Tokenize() {
    std::vector<Token> tokens;
    while (_reader < _text.size()) {
        if (IsBlank(_text[_reader]))
            ++_reader;
        else
            tokens.push_back(IsLetter(_text[_reader]) ? ParseKeyword() : ParseSymbol());
    }
    return tokens;
}

Token Tokenizer::ParseSymbol() {
    // Steps past the character at once but keeps its zero-based position for the error message.
    const std::size_t at = _reader++;
    switch (_text[at]) {
        case '!': return Token::NegationToken;
        case '(': return Token::OpenParenthesisToken;
        case ')': return Token::ClosedParenthesisToken;
        default: throw SyntaxError(fmt::format("Unknown grammar found at position {} : '{}'", at, _text.substr(at)));
    }
}

Token Tokenizer::ParseKeyword() {
    // Takes the longest run of letters: "TRUE)" gives true and leaves the parenthesis, while
    // "andtrue" is one unknown word.
    const std::size_t start = _reader;
    while (_reader < _text.size() && IsLetter(_text[_reader])) ++_reader;
    const std::string word = Strings::LowerAscii(_text.substr(start, _reader - start));
    if (word == "true") return Token::TrueToken;
    if (word == "false") return Token::FalseToken;
    if (word == "and") return Token::AndToken;
    if (word == "or") return Token::OrToken;
    throw SyntaxError("Expected keyword (True, False, And, Or) but found " + word);
}

bool Parser::Parse() {
    // Parentheses and repeated negations both come back here, so this bounds the recursion. The
    // outermost call counts as 1, which leaves room for 255 nested parentheses.
    if (++_depth > MAX_NESTING) throw SyntaxError("Expression nested too deeply");
    bool value = Accept(Token::NegationToken) ? !ParseBoolean() : ParseBoolean();
    // Neither operator binds tighter: "true or false and false" gives false, because the "or" is
    // applied first. The loop stops at any other token, which leaves a closing parenthesis for
    // ParseBoolean.
    while (Current() == Token::AndToken || Current() == Token::OrToken) {
        const Token operation = _tokens[_cursor++];
        if (!Current()) throw SyntaxError("Missing expression after operand");
        // Read into a variable first, because && and || could skip the call and leave its tokens
        // unread.
        const bool right = ParseBoolean();
        value = operation == Token::AndToken ? value && right : value || right;
    }
    --_depth;
    return value;
}

bool Parser::ParseBoolean() {
    if (!Current()) throw SyntaxError("Empty expression");
    if (Accept(Token::TrueToken)) return true;
    if (Accept(Token::FalseToken)) return false;
    if (Current() == Token::NegationToken) return Parse();
    if (Current() == Token::ClosedParenthesisToken) throw SyntaxError("Unexpected Closed Parenthesis");
    if (!Accept(Token::OpenParenthesisToken)) throw SyntaxError("Expected a value but found an operator");
    const bool value = Parse();
    if (!Accept(Token::ClosedParenthesisToken)) throw SyntaxError("Expecting Closing Parenthesis");
    return value;
}

std::optional<Token> Parser::Current() const {
    // The end is an empty optional, which equals no token, so Accept and the comparisons need no
    // end check of their own.
    if (_cursor == _tokens.size()) return std::nullopt;
    return _tokens[_cursor];
}

bool Parser::Accept(Token token) {
    if (Current() != token) return false;
    ++_cursor;
    return true;
}

}  // namespace glint::BooleanLogicParser
