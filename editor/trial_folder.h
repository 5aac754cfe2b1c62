#pragma once

#include "question_record.h"

#include <string>

namespace editor {

// A play folder of its own for trying a base out: a new private folder under `parent` holding the base
// as base.txt and a fresh stat.txt, so that a trial never touches a player's record. Returns its path;
// throws core::QuizError with the system's message.
std::string MakeTrialFolder(const std::string& parent, const QuestionRecords& records);

// What keeps the programs from starting a game on the records: the first level with none, in the
// author's words; empty when a game can start.
std::string WhyNoGame(const QuestionRecords& records);

} // namespace editor
