#pragma once

#include <string>

// ASCII helpers for std::string. The overloads taking a constant string return a new string;
// those taking a modifiable string change it and return it.
class QorString {
public:
    // True when every character is '0'..'9' (also for "").
    static bool isDigit(const std::string& s);
    static std::string int2String(long long value);
    // Six decimals ("%f").
    static std::string double2String(double value);

    static std::string toUpper(const std::string& s);
    static std::string& toUpper(std::string& s);
    static std::string toLower(const std::string& s);
    static std::string& toLower(std::string& s);

    // Only the space character ' ' is trimmed.
    static std::string ltrim(const std::string& s);
    static std::string& ltrim(std::string& s);
    static std::string rtrim(const std::string& s);
    static std::string& rtrim(std::string& s);
    static std::string trim(const std::string& s);
    static std::string& trim(std::string& s);

    // Every occurrence of from, left to right, resuming after the inserted text; an empty (or
    // null) from changes nothing; a null to counts as "".
    static std::string& replace(std::string& s, const std::string& from, const std::string& to);
    static std::string& replace(std::string& s, const char* from, const char* to);
    static std::string replace(const std::string& s, const std::string& from, const std::string& to);
    static std::string replace(const std::string& s, const char* from, const char* to);
};
