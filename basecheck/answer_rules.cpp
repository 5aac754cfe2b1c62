#include "answer_rules.h"

#include "shown_text.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <tuple>

namespace basecheck {

std::string FoldedCase(const std::string& text) {
    std::string folded = text;
    for (char& c : folded) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDF))
            c = static_cast<char>(byte + 0x20);
        else if (byte == 0xA8 || byte == 0xB8)
            c = '\xE5';
    }
    return folded;
}

namespace {

std::size_t AnswerKey(const std::string& answer) {
    return std::hash<std::string>{}(FoldedCase(answer));
}

} // namespace

void SharedAnswers::Add(const BaseRecord& record) {
    const int level = record.Level();
    if (level == 0)
        return;
    for (std::size_t index = CorrectAnswerLine; index < LevelLine; ++index) {
        const std::string& answer = record.Lines[index];
        int rightText = -1;
        if (index == CorrectAnswerLine && !answer.empty()) {
            rightText = static_cast<int>(RightTexts.size());
            RightTexts.push_back(answer);
        }
        Places.push_back({AnswerKey(answer), level, record.FirstLine, record.LineNumber(index), rightText});
    }
}

void SharedAnswers::Finish(const ProblemSink& sink) {
    // Places of one answer come together, by level and then by record.
    std::sort(Places.begin(), Places.end(), [](const Place& a, const Place& b) {
        return std::tie(a.Answer, a.Level, a.RecordLine) < std::tie(b.Answer, b.Level, b.RecordLine);
    });
    constexpr std::size_t Levels = core::LevelCount + 1;
    for (std::size_t begin = 0; begin < Places.size();) {
        std::size_t end = begin;
        std::array<int, Levels> places{};
        std::array<std::size_t, Levels> firstAt{};
        std::array<int, Levels> firstRightLine{};
        firstRightLine.fill(0);
        for (; end < Places.size() && Places[end].Answer == Places[begin].Answer; ++end) {
            const auto level = static_cast<std::size_t>(Places[end].Level);
            if (places[level]++ == 0)
                firstAt[level] = end;
            if (Places[end].RightText >= 0 && firstRightLine[level] == 0)
                firstRightLine[level] = Places[end].RecordLine;
        }
        for (std::size_t at = begin; at < end; ++at) {
            const Place& right = Places[at];
            if (right.RightText < 0)
                continue;
            bool coveredByEarlier = false;
            for (int level = std::max(1, right.Level - NearbyLevels);
                 level <= std::min(core::LevelCount, right.Level + NearbyLevels); ++level) {
                const int line = firstRightLine[static_cast<std::size_t>(level)];
                coveredByEarlier = coveredByEarlier || (line != 0 && line < right.RecordLine);
            }
            if (coveredByEarlier)
                continue;
            // The places of this record itself stand together: its repeated answers, if any, beside it.
            std::size_t ownBegin = at;
            while (ownBegin > begin && Places[ownBegin - 1].Level == right.Level &&
                   Places[ownBegin - 1].RecordLine == right.RecordLine)
                --ownBegin;
            std::size_t ownEnd = at + 1;
            while (ownEnd < end && Places[ownEnd].Level == right.Level &&
                   Places[ownEnd].RecordLine == right.RecordLine)
                ++ownEnd;
            int others = -static_cast<int>(ownEnd - ownBegin);
            const Place* firstOther = nullptr;
            for (int level = std::max(1, right.Level - NearbyLevels);
                 level <= std::min(core::LevelCount, right.Level + NearbyLevels); ++level) {
                const auto near = static_cast<std::size_t>(level);
                if (places[near] == 0)
                    continue;
                others += places[near];
                std::size_t other = firstAt[near];
                if (other == ownBegin)
                    other = ownEnd;
                if (other < end && Places[other].Level == level &&
                    (firstOther == nullptr || Places[other].RecordLine < firstOther->RecordLine))
                    firstOther = &Places[other];
            }
            if (others == 0)
                continue;
            const std::string where = "записи уровня " + std::to_string(firstOther->Level) + " (строка " +
                                      std::to_string(firstOther->Line) + ")";
            const std::string among =
                others == 1
                    ? where
                    : std::to_string(others) + " других записей соседних уровней, первой из них — " + where;
            sink({ProblemKind::SharedAnswer, right.RecordLine + 1,
                  "правильный ответ " + QuotedText(RightTexts[static_cast<std::size_t>(right.RightText)]) +
                      " стоит и среди ответов " + among + ": в соседних уровнях он подскажет ответ"});
        }
        begin = end;
    }
}

void SharedOptions::Add(const BaseRecord& record) {
    if (record.Level() == 0)
        return;
    std::array<std::size_t, 4> keys;
    for (std::size_t index = 0; index < keys.size(); ++index) {
        if (record.Lines[CorrectAnswerLine + index].empty())
            return;
        keys[index] = AnswerKey(record.Lines[CorrectAnswerLine + index]);
    }
    std::sort(keys.begin(), keys.end());
    // A record shares three options with another exactly when one of its four sets of three is theirs too.
    for (std::size_t left = 0; left < keys.size(); ++left) {
        std::uint64_t key = 0x9E3779B97F4A7C15ull;
        for (std::size_t index = 0; index < keys.size(); ++index) {
            if (index != left)
                key = (key ^ keys[index]) * 0x100000001B3ull + (key >> 29);
        }
        Triples.push_back({key, record.FirstLine});
    }
}

void SharedOptions::Finish(const ProblemSink& sink) {
    std::sort(Triples.begin(), Triples.end(), [](const ThreeOptions& a, const ThreeOptions& b) {
        return std::tie(a.Key, a.RecordLine) < std::tie(b.Key, b.RecordLine);
    });
    // Each later record of a set, with the first record that has it.
    std::vector<std::pair<int, int>> laterAndFirst;
    std::size_t first = 0;
    for (std::size_t at = 1; at < Triples.size(); ++at) {
        if (Triples[at].Key != Triples[first].Key)
            first = at;
        else if (Triples[at].RecordLine != Triples[first].RecordLine)
            laterAndFirst.emplace_back(Triples[at].RecordLine, Triples[first].RecordLine);
    }
    Triples.clear();
    std::sort(laterAndFirst.begin(), laterAndFirst.end());
    for (std::size_t at = 0; at < laterAndFirst.size(); ++at) {
        if (at > 0 && laterAndFirst[at].first == laterAndFirst[at - 1].first)
            continue;
        sink({ProblemKind::SharedOptions, laterAndFirst[at].first,
              "три или больше ответов повторяют ответы записи строки " +
                  std::to_string(laterAndFirst[at].second) + ": её правильный ответ подскажет этот"});
    }
}

namespace {

template <typename Rule> std::vector<Problem> CheckWhole(const BaseFile& base) {
    Rule rule;
    for (const BaseRecord& record : base.Records)
        rule.Add(record);
    std::vector<Problem> problems;
    rule.Finish([&problems](Problem&& problem) { problems.push_back(std::move(problem)); });
    return problems;
}

} // namespace

std::vector<Problem> CheckSharedAnswers(const BaseFile& base) {
    return CheckWhole<SharedAnswers>(base);
}

std::vector<Problem> CheckSharedOptions(const BaseFile& base) {
    return CheckWhole<SharedOptions>(base);
}

} // namespace basecheck
