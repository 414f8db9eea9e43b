#pragma once
// The About window ("O programie"): name, version and place of the program, its links, and a hidden memo
// behind the author's label.

#include "ui/controls/base_windows.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QPropertyAnimation;

class TAbaut_Form : public TFormInternal {
public:
    explicit TAbaut_Form(QObject* AOwner);

    QLabel* VersionLabel() const { return FVersion; }
    QLabel* LocationLabel() const { return FLocation; }
    QLabel* AuthorLabel() const { return FAuthor; }
    QLabel* PublisherLabel() const { return FPublisher; }
    QLabel* PartnerLabel() const { return FPartner; }
    QPushButton* LicenceButton() const { return FLicence; }
    QPushButton* ProgramPageButton() const { return FProgramPage; }
    QPushButton* ForumButton() const { return FForum; }
    QPushButton* OkButton() const { return FOk; }
    QPlainTextEdit* Memo() const { return FMemo; }

    // A click on the author's label at X units from its left edge.
    void AuthorClick(int X);
    void ShowMemo();
    void HideMemo();
    void OkClick();
    // The text of the hidden memo (a public-domain psalm).
    static QString PsalmText();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    QLabel* FVersion;
    QLabel* FLocation;
    QLabel* FPublisher;
    QLabel* FAuthor;
    QLabel* FPartner;
    QPushButton* FLicence;
    QPushButton* FProgramPage;
    QPushButton* FForum;
    QPushButton* FOk;
    QPlainTextEdit* FMemo;
    QPropertyAnimation* FMemoAnimation = nullptr;
};

// Shows the About window modally.
void ShowAboutForm(QObject* AOwner);
