#pragma once

#include <iosfwd>
#include <string>

// The benchmark's report: rows printed as they are measured, each with what it
// found, its target and whether the target is met, and at the end how many
// targets were met.

enum class Verdict { Met, Missed, NoTarget };

struct Target {
    std::string text;
    Verdict verdict;
};

Target AtMost(double value, double limit, const std::string& text);
Target AtLeast(double value, double limit, const std::string& text);
Target NoTarget();

class Table {
public:
    explicit Table(std::ostream& out);

    void Heading(const std::string& title);
    // A line of explanation under a heading.
    void Note(const std::string& text);
    void Add(const std::string& name, const std::string& figure, const Target& target);
    // The last line: "N/M targets met".
    void Finish();

    int TargetsMet() const { return met; }
    int Targets() const { return targets; }

private:
    std::ostream& out;
    int met = 0;
    int targets = 0;
};

// Figures as the table writes them.
std::string Times(double ratio);          // "1.07x"
std::string Duration(double nanoseconds); // "212 ns", "3.4 us", "25.1 ms", "1.20 s"
std::string Megabytes(double bytes);      // "12.3 MB"
std::string Grouped(long long number);    // "65,536"
std::string Fixed(double value, int decimals);
