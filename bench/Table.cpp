/*
 * Prints the report as fixed-width text and formats the figures in it. AtMost, AtLeast and
 * NoTarget settle a row's verdict before Add sees it, so Add only prints the verdict and counts
 * it. Finish reads those running counts, so it belongs after the last Add.
 */
#include "Table.h"

#include <cmath>
#include <cstdio>
#include <iomanip>
#include <ostream>

namespace {

constexpr int kNameWidth = 54;
constexpr int kFigureWidth = 64;
constexpr int kTargetWidth = 17;

const char* VerdictText(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Met:
        return "met";
    case Verdict::Missed:
        return "MISSED";
    case Verdict::NoTarget:
        return "-";
    }
    return "?";
}

} // namespace

// A value equal to the limit meets it, and a NaN misses it, because the comparison is then false.
Target AtMost(double value, double limit, const std::string& text)
{
    return {text, value <= limit ? Verdict::Met : Verdict::Missed};
}

Target AtLeast(double value, double limit, const std::string& text)
{
    return {text, value >= limit ? Verdict::Met : Verdict::Missed};
}

Target NoTarget() { return {"none", Verdict::NoTarget}; }

Table::Table(std::ostream& output) : out(output) {}

void Table::Heading(const std::string& title)
{
    out << '\n'
        << title << '\n'
        << std::left << std::setw(kNameWidth) << "row" << ' ' << std::setw(kFigureWidth) << "measured" << ' '
        << std::setw(kTargetWidth) << "target"
        << " result\n";
}

void Table::Note(const std::string& text) { out << "  (" << text << ")\n"; }

void Table::Add(const std::string& name, const std::string& figure, const Target& target)
{
    // Rows without a target stay out of both counts, so they do not change the final ratio.
    if (target.verdict != Verdict::NoTarget) {
        ++targets;
        met += target.verdict == Verdict::Met ? 1 : 0;
    }
    // setw holds for one field only and is set again for each; it pads but never cuts, so a longer
    // text pushes the later columns right. endl flushes, so a row shows before the next is
    // measured.
    out << std::left << std::setw(kNameWidth) << name << ' ' << std::setw(kFigureWidth) << figure << ' '
        << std::setw(kTargetWidth) << target.text << ' ' << VerdictText(target.verdict) << std::endl;
}

void Table::Finish() { out << '\n' << met << '/' << targets << " targets met" << std::endl; }

std::string Fixed(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// 1.074 becomes 1.07x, while from 100 up the decimals are dropped: 128.4 becomes 128x.
std::string Times(double ratio) { return Fixed(ratio, ratio >= 100 ? 0 : 2) + "x"; }

std::string Duration(double nanoseconds)
{
    if (nanoseconds < 1e3) {
        return Fixed(nanoseconds, nanoseconds < 10 ? 1 : 0) + " ns";
    }
    if (nanoseconds < 1e6) {
        return Fixed(nanoseconds / 1e3, 1) + " us";
    }
    if (nanoseconds < 1e9) {
        return Fixed(nanoseconds / 1e6, 1) + " ms";
    }
    return Fixed(nanoseconds / 1e9, 2) + " s";
}

// Below a million bytes three decimals keep small figures visible: 12,300 bytes give 0.012 MB.
// fabs lets a negative difference follow the same rule.
std::string Megabytes(double bytes) { return Fixed(bytes / 1e6, std::fabs(bytes) < 1e6 ? 3 : 1) + " MB"; }

std::string Grouped(long long number)
{
    const std::string digits = std::to_string(number < 0 ? -number : number);
    std::string grouped = number < 0 ? "-" : "";
    for (std::size_t index = 0; index < digits.size(); ++index) {
        // A comma goes in where a multiple of three digits remains: in 65536 that is index 2,
        // giving 65,536. The test for index 0 keeps 500000 from starting with a comma.
        if (index > 0 && (digits.size() - index) % 3 == 0) {
            grouped += ',';
        }
        grouped += digits[index];
    }
    return grouped;
}
