#pragma once

#include "error_box_log.h"
#include "scripted_random_source.h"
#include "temp_directory.h"

#include <QPushButton>
#include <QTest>

#include <memory>

namespace testing_support {

// A program started by its own start-up function in a fresh directory that holds a base of one record
// per level (question "Q<n>", correct answer "A<n>", wrong answers "W1 Q<n>" ... "W3 Q<n>"), with a
// scripted random source the test may feed.
template <typename StartedProgram, auto StartUp> class ProgramTest : public InTempDirectory {
protected:
    void SetUp() override {
        InTempDirectory::SetUp();
        ErrorBoxTexts().clear();
        WriteFile("base.txt", BaseWithOneRecordPerLevel());
    }
    void TearDown() override {
        Program.reset();
        InTempDirectory::TearDown();
    }

    void Start() {
        auto random = std::make_unique<ScriptedRandomSource>();
        Random = random.get();
        Program = StartUp(std::move(random));
    }

    auto& Window() { return *Program->Window; }

    // The slot (1 ... 4) whose button shows the correct answer, and one that does not.
    int RightSlot() {
        for (int slot = 1; slot <= 4; ++slot)
            if (Window().IsRightAnswer(slot))
                return slot;
        return 0;
    }
    int WrongSlot() { return RightSlot() == 1 ? 2 : 1; }

    void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void ClickAnswer(int slot) { Click(Window().AnswerButton(slot)); }
    void AnswerRight() { ClickAnswer(RightSlot()); }
    void AnswerWrong() { ClickAnswer(WrongSlot()); }

    ScriptedRandomSource* Random = nullptr;
    std::unique_ptr<StartedProgram> Program;
};

} // namespace testing_support
