#include "text_fit.h"

#include "forms/fonts.h"
#include "forms/form.h"
#include "forms/texts.h"
#include "forms/wrapped_text.h"
#include "hint_notice_layout.h"
#include "quiz/correct_answer_notice.h"
#include "quiz/quiz_main_window.h"

#include <QFontMetrics>
#include <QPushButton>

namespace basecheck {

namespace {

using quiz::QuizMainWindow;

constexpr int QuestionLines = 3;

// Captions escape "&" so that it shows; the button measures the escaped caption with its mnemonic rules.
int CaptionWidth(const QFont& font, const QString& caption) {
    return QFontMetrics(font).size(Qt::TextShowMnemonic, caption).width();
}

// The caption's share of the button: what its size hint adds around the text is the style's frame and
// margin. A long probe keeps the style's minimum button width out of the sum.
int UsableButtonWidth(const QFont& font) {
    QPushButton probe(QString(40, QChar(u'Ж')));
    probe.setFont(font);
    const int margins = probe.sizeHint().width() - CaptionWidth(font, probe.text());
    return QuizMainWindow::AnswerButtonWidth - margins;
}

// The notices' labels take the width of their text and are cut at the client area's right edge.
Room OnNoticeLine(const QFont& font, const std::string& text, int windowWidth, int left) {
    return {QFontMetrics(font).horizontalAdvance(forms::FromBase(text)),
            windowWidth - forms::FrameWidth - left};
}

} // namespace

TextFit::TextFit()
    : ButtonFont(QuizMainWindow::AnswerButtonFont()), QuestionFont(QuizMainWindow::QuestionFont()),
      NoticeFont(forms::SansSerif(11)), ButtonTextWidth(UsableButtonWidth(ButtonFont)) {}

Room TextFit::AnswerOnButton(const std::string& answer) const {
    return {CaptionWidth(ButtonFont, forms::ButtonCaption(answer)), ButtonTextWidth};
}

QuestionRoom TextFit::QuestionOnLabel(const std::string& question) const {
    const forms::WrappedText::Extent extent =
        forms::WrappedText::Measure(forms::FromBase(question), QuestionFont, QuizMainWindow::QuestionWidth);
    return {{extent.Lines, QuestionLines},
            {extent.Width, QuizMainWindow::QuestionWidth},
            {extent.Lines * QuizMainWindow::QuestionLinePitch(QuestionFont), QuizMainWindow::QuestionHeight}};
}

Room TextFit::CorrectAnswerOnNotice(const std::string& answer) const {
    return OnNoticeLine(NoticeFont, answer, quiz::CorrectAnswerNotice::OuterWidth,
                        quiz::CorrectAnswerNotice::AnswerLeft);
}

Room TextFit::AnswerOnHintNotice(const std::string& answer) const {
    return OnNoticeLine(NoticeFont, answer, game::HintNoticeLayout::OuterWidth,
                        game::HintNoticeLayout::AnswerLeft);
}

} // namespace basecheck
