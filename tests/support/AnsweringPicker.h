#pragma once
// A picker for the tests of a form: it remembers what the form asked for
// (the list code of the opening control, the record of a history or book)
// and answers as the user's choice would, writing the row's text and id
// into an opening edit first, as the picker does.
#include "InterposerObject.h"
#include "RecordFrame.h"

class TAnsweringPicker : public TPickerFrame
{
public:
    explicit TAnsweringPicker(QWidget *parent) : TPickerFrame(TFrameKind::Picker, parent) {}
    void Open(QWidget *sender, const TPickerArgs &args, TPickerAction onChoice) override
    {
        opener = sender;
        const auto *tags = dynamic_cast<const TControlTags *>(sender);
        code = tags ? tags->Tag() : 0;
        id = args.Id;
        action = std::move(onChoice);
    }
    void Exit() override {}
    // The user chooses the row of record id with text.
    void Choose(int rowId, const QString &text = QString())
    {
        if (auto *edit = qobject_cast<TSkinFMXEdit *>(opener)) {
            edit->setText(text);
            edit->SetHelpContext(rowId);
        }
        TPickerChoice choice;
        choice.Code = code;
        choice.Id = rowId;
        choice.Text = text;
        choice.Sender = opener;
        if (action)
            action(choice);
    }

    QWidget *opener = nullptr;
    int code = 0;
    int id = 0;
    TPickerAction action;
};

inline TFrameFactory::TMaker AnsweringPickerMaker()
{
    return [](TWindowServices &, QWidget *parent) -> THostedFrame * { return new TAnsweringPicker(parent); };
}
