#pragma once
#include <QString>
#include <variant>

// A loosely typed value: empty, an integer or a text. Empty reads as ""
// where a text is needed and as 0 where a number is needed, as the shared
// store has always treated it.
class Cell {
public:
    Cell() = default;
    Cell(const QString& text) : value_(text) {}
    Cell(const char* text) : value_(QString::fromUtf8(text)) {}
    Cell(int number) : value_(number) {}

    bool isEmpty() const { return std::holds_alternative<std::monostate>(value_); }

    // The text a caption, a text box or a comparison sees.
    QString text() const;
    // The number a comparison, an addition or an index sees; a text that is
    // not a number reads as 0.
    int number() const;

    Cell& operator=(const QString& text)
    {
        value_ = text;
        return *this;
    }
    Cell& operator=(const char* text)
    {
        value_ = QString::fromUtf8(text);
        return *this;
    }
    Cell& operator=(int number)
    {
        value_ = number;
        return *this;
    }
    void clear() { value_ = std::monostate{}; }

    bool operator==(const Cell& other) const { return value_ == other.value_; }

private:
    std::variant<std::monostate, int, QString> value_;
};
