#pragma once

#include "base_file.h"
#include "base_problem.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace basecheck {

// How near two levels may be for one record's right answer to give another's away: a player who met
// the answer in one game would meet it again a game or two later among the options of the other.
constexpr int NearbyLevels = 2;

// Every right answer that stands, letter case aside, among the answers of other records within
// NearbyLevels of its level. One finding for each such answer with the number of records it stands in,
// given by the first record in the file whose right answer it is: the work and the report grow with the
// base, never with the pairs in it. Only hashes of the answers are kept.
class SharedAnswers {
public:
    void Add(const BaseRecord& record);
    void Finish(const ProblemSink& sink);

private:
    struct Place {
        std::size_t Answer;
        int Level;
        int RecordLine;
        int Line;
        // Where the text of a right answer is kept for the message; -1 for a wrong answer.
        int RightText;
    };
    std::vector<Place> Places;
    std::vector<std::string> RightTexts;
};

// Two records whose options have three or more answers in common, letter case aside: a player who met
// one would tell the other's right answer by the one option that is new. Reported once, at the later.
class SharedOptions {
public:
    void Add(const BaseRecord& record);
    void Finish(const ProblemSink& sink);

private:
    struct ThreeOptions {
        std::uint64_t Key;
        int RecordLine;
    };
    std::vector<ThreeOptions> Triples;
};

// Both over a base read whole.
std::vector<Problem> CheckSharedAnswers(const BaseFile& base);
std::vector<Problem> CheckSharedOptions(const BaseFile& base);

// Windows-1251 text in small letters, "ё" written as "е", so that "Нил" and "НИЛ" count as one answer.
std::string FoldedCase(const std::string& text);

} // namespace basecheck
