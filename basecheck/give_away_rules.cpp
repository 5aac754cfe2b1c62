#include "give_away_rules.h"

#include "answer_rules.h"
#include "shown_text.h"

#include <algorithm>
#include <array>
#include <string>

namespace basecheck {

namespace {

bool IsSmallLetter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || c >= 0xE0 || c == 0xB8;
}

// Windows-1251 capital vowels, «Ё» included: the usual way to mark stress where no accent can be typed.
bool IsCapitalVowel(unsigned char c) {
    static constexpr std::array<unsigned char, 10> Vowels = {0xC0, 0xC5, 0xA8, 0xC8, 0xCE,
                                                             0xD3, 0xDB, 0xDD, 0xDE, 0xDF};
    return std::find(Vowels.begin(), Vowels.end(), c) != Vowels.end();
}

bool HasYo(const std::string& text) {
    return text.find_first_of("\xA8\xB8") != std::string::npos;
}

bool HasStressMark(const std::string& text) {
    for (std::size_t at = 1; at < text.size(); ++at) {
        if (IsCapitalVowel(static_cast<unsigned char>(text[at])) &&
            IsSmallLetter(static_cast<unsigned char>(text[at - 1])))
            return true;
    }
    return false;
}

// «ударение», «пишется», «написание», «правописание», «буква», in any case and form.
bool AsksAboutSpellingOrStress(const std::string& question) {
    const std::string folded = FoldedCase(question);
    static constexpr std::array<const char*, 4> Stems = {"\xF3\xE4\xE0\xF0\xE5\xED\xE8",
                                                         "\xEF\xE8\xF8\xE5\xF2",
                                                         "\xED\xE0\xEF\xE8\xF1\xE0\xED", "\xE1\xF3\xEA\xE2"};
    return std::any_of(Stems.begin(), Stems.end(),
                       [&folded](const char* stem) { return folded.find(stem) != std::string::npos; });
}

// Only the right answer shows it: a wrong option alone with a mark tells nothing.
template <typename Shows> bool OnlyTheRightAnswerShows(const BaseRecord& record, Shows shows) {
    if (!shows(record.Lines[CorrectAnswerLine]))
        return false;
    for (std::size_t index = CorrectAnswerLine + 1; index < LevelLine; ++index) {
        if (shows(record.Lines[index]))
            return false;
    }
    return true;
}

} // namespace

void CheckGiveAway(const BaseRecord& record, std::vector<Problem>& problems) {
    if (record.Level() == 0)
        return;
    const std::string& right = record.Lines[CorrectAnswerLine];
    std::size_t longestWrong = 0;
    for (std::size_t index = CorrectAnswerLine + 1; index < LevelLine; ++index)
        longestWrong = std::max(longestWrong, record.Lines[index].size());
    // Windows-1251 has one byte a letter, so bytes count letters.
    if (right.size() >= longestWrong + GiveAwayExtraLetters &&
        right.size() * 10 >= longestWrong * GiveAwayTenthsOfLongestWrong) {
        problems.push_back({ProblemKind::GiveAway, record.LineNumber(CorrectAnswerLine),
                            "правильный ответ " + QuotedText(right) +
                                " намного длиннее каждого неверного (длина " + std::to_string(right.size()) +
                                " при " + std::to_string(longestWrong) +
                                " у самого длинного неверного): длина подскажет ответ"});
    }
    if (!AsksAboutSpellingOrStress(record.Lines[QuestionLine]))
        return;
    const auto giveAway = [&](const char* what) {
        problems.push_back({ProblemKind::GiveAway, record.FirstLine,
                            "вопрос о написании или ударении, а " + std::string(what) +
                                " есть только в правильном ответе: она подскажет его"});
    };
    if (OnlyTheRightAnswerShows(record, HasYo))
        giveAway("буква «ё»");
    if (OnlyTheRightAnswerShows(record, HasStressMark))
        giveAway("ударение, отмеченное заглавной буквой,");
}

std::vector<Problem> CheckGiveAways(const BaseFile& base) {
    std::vector<Problem> problems;
    for (const BaseRecord& record : base.Records)
        CheckGiveAway(record, problems);
    return problems;
}

} // namespace basecheck
