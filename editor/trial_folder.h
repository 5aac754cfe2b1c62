#pragma once

#include "question_record.h"

#include <string>
#include <utility>
#include <vector>

namespace editor {

// A play folder of its own for trying a base out: a new private folder under `parent` holding the base
// as base.txt and a fresh stat.txt, so that a trial never touches a player's record. Returns its path;
// throws core::QuizError with the system's message.
std::string MakeTrialFolder(const std::string& parent, const QuestionRecords& records);

// The trial folders made and the processes playing in them. A folder goes once its program has ended,
// at the next trial and when the editor closes, so that trials of a large base do not fill the
// temporary folder; a program still playing keeps its folder.
class TrialFolders {
public:
    TrialFolders() = default;
    TrialFolders(const TrialFolders&) = delete;
    TrialFolders& operator=(const TrialFolders&) = delete;
    ~TrialFolders();

    // A process of 0 is one that never started: its folder goes at the next sweep.
    void Add(long long process, std::string folder);
    void RemoveEnded();
    std::size_t Count() const { return Folders.size(); }

private:
    std::vector<std::pair<long long, std::string>> Folders;
};

// What keeps the programs from starting a game on the records: the first level with none, in the
// author's words; empty when a game can start.
std::string WhyNoGame(const QuestionRecords& records);

} // namespace editor
