/*
 * Builds and runs a modal dialog that edits the proxy choice held in a settings object and saves
 * it as text through the controls host's settings module. The constructor creates the widgets,
 * connects them, loads the stored text and lets RefreshForm show it. After that, the option
 * buttons and the check box write their flags to the settings object at once, while the typed
 * texts are read only on saving. FIsUpdating mutes the change handlers while RefreshForm fills the
 * widgets. Cancelling closes the form without handing anything to the settings module.
 */
#include "ui/controls/internet_settings_form.h"

#include "ui/controls/color_utils.h"
#include "ui/controls/flat_progress.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/message_box.h"
#include "ui/controls/ucomponents.h"

#include "app/settings_module.h"
#include "app/utils/controls_host.h"
#include "services/https_client.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace uInternetSettingsForm {

using THTTPAddress = ::THTTPAddress;

// The client's settings text; the dialog does not consult the system's proxy.
class TTarkoLIBInternetSettings : public UTarkoLIBInternetSettings::TTarkoLIBInternetSettings {
public:
    // RefreshForm shows this value when the system's proxy is chosen, so that option displays a
    // default-constructed address and not the machine's own.
    THTTPAddress SysProxy() const { return {}; }
    bool IsSysProxy() const { return false; }
};

} // namespace uInternetSettingsForm

namespace internet_settings_form {

// A footer button: a grey-bordered rectangle with a picture and a caption, a speed button over the whole.
TShapeWidget* FooterButton(QWidget* Parent, const QString& Text, bool Bold, const QImage* Picture,
                           uComponents::TImage*& Image, QLabel*& Label, uComponents::TSpeedButton*& Button) {
    // The shape owns all the parts through Qt's parent tree; the three reference parameters only
    // hand out pointers to them.
    auto* r = new TShapeWidget(Parent);
    r->setFixedSize(100, 25);
    r->Shape()->Stroke()->SetColor(0xFF808080);
    SetDefaultBackgroundGradient(r->Shape());
    auto* h = new QHBoxLayout(r);
    h->setContentsMargins(6, 2, 6, 2);
    Image = new uComponents::TImage(r);
    Image->setFixedSize(16, 16);
    // Without a picture the image keeps its 16 by 16 place, so the caption sits the same either
    // way.
    if (Picture) Image->SetBitmap(*Picture);
    h->addWidget(Image);
    Label = new QLabel(Text, r);
    if (Bold) {
        QFont f = Label->font();
        f.setBold(true);
        Label->setFont(f);
    }
    h->addWidget(Label, 1, Qt::AlignCenter);
    // The speed button stays out of the layout and covers the whole shape. It is raised above the
    // image and the label so that it gets the clicks; its 100 by 25 must match the shape's fixed
    // size.
    Button = new uComponents::TSpeedButton(r);
    Button->setGeometry(0, 0, 100, 25);
    Button->raise();
    return r;
}

} // namespace internet_settings_form
using namespace internet_settings_form;

// The reference is valid only as long as the form lives.
uInternetSettingsForm::TTarkoLIBInternetSettings& TInternetSettingsForm::InternetSettings() {
    return *FInternetSettings;
}

TInternetSettingsForm::TInternetSettingsForm(QObject* AOwner)
    : TFormInternal(AOwner),
      FInternetSettings(std::make_unique<uInternetSettingsForm::TTarkoLIBInternetSettings>()) {
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Ustawienia internetowe"));
    setFixedSize(329, 343);
    FillPanel(this, 0xFFFFFFFF);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(8, 8, 8, 0);

    GroupBox1 = new QGroupBox(QStringLiteral("Konfiguracja serwera proxy"), this);
    QFont bold = GroupBox1->font();
    bold.setBold(true);
    GroupBox1->setFont(bold);
    auto* g = new QGridLayout(GroupBox1);
    // Children inherit the group box's bold font, so each control inside has to switch it off for
    // itself to leave only the title bold.
    const auto normal = [](QWidget* W) {
        QFont f = W->font();
        f.setBold(false);
        W->setFont(f);
        return W;
    };
    // All three share GroupBox1 as parent, which is what Qt goes by when it keeps radio buttons
    // mutually exclusive.
    const auto radio = [&](const QString& Text, int Row) {
        auto* r = new uComponents::TRadioButton(GroupBox1);
        r->setText(Text);
        normal(r);
        g->addWidget(r, Row, 0, 1, 2);
        return r;
    };
    rbNoProxy = radio(QStringLiteral("Bez proxy"), 0);
    rbSystemProxy = radio(QStringLiteral("Używaj systemowych ustawień proxy"), 1);
    rbSetAppProxy = radio(QStringLiteral("Ustaw serwer proxy dla aplikacji"), 2);
    // Takes two grid rows, the label in Row and the edit below it: the http pair fills rows 3 and
    // 4, the check box row 5, the https pair rows 6 and 7.
    const auto field = [&](QLabel*& Label, const QString& Text, QLineEdit*& Edit, int Row, int Column) {
        Label = new QLabel(Text, GroupBox1);
        normal(Label);
        Edit = new QLineEdit(GroupBox1);
        normal(Edit);
        g->addWidget(Label, Row, Column);
        g->addWidget(Edit, Row + 1, Column);
    };
    field(Label1, QStringLiteral("Adres http"), eAddressHTTP, 3, 0);
    field(Label2, QStringLiteral("Port http"), ePortHTTP, 3, 1);
    cbCopyHTTPToHTTPS = new uComponents::TCheckBox(GroupBox1);
    cbCopyHTTPToHTTPS->setText(QStringLiteral("Tak samo jak dla http"));
    normal(cbCopyHTTPToHTTPS);
    g->addWidget(cbCopyHTTPToHTTPS, 5, 0, 1, 2);
    field(Label3, QStringLiteral("Adres https"), eAddressHTTPS, 6, 0);
    field(Label4, QStringLiteral("Port https"), ePortHTTPS, 6, 1);
    g->setColumnStretch(0, 3);
    g->setColumnStretch(1, 1);
    v->addWidget(GroupBox1);

    GroupBox2 = new QGroupBox(QStringLiteral("Dodatkowe ustawienia"), this);
    auto* g2 = new QGridLayout(GroupBox2);
    Label5 = new QLabel(QStringLiteral("Nazwa użytkownika"), GroupBox2);
    eUserName = new QLineEdit(GroupBox2);
    Label6 = new QLabel(QStringLiteral("Hasło"), GroupBox2);
    ePassword = new QLineEdit(GroupBox2);
    ePassword->setEchoMode(QLineEdit::Password);
    g2->addWidget(Label5, 0, 0);
    g2->addWidget(eUserName, 0, 1);
    g2->addWidget(Label6, 1, 0);
    g2->addWidget(ePassword, 1, 1);
    v->addWidget(GroupBox2);
    v->addStretch();

    Layout1 = new QWidget(this);
    Layout1->setFixedHeight(35);
    auto* l1 = new QHBoxLayout(Layout1);
    l1->setContentsMargins(0, 0, 0, 5);
    l1->addStretch();
    // The icons module may be absent; the footer buttons then get a null picture and show just
    // their captions.
    const TIconsModule* icons = IconsModule();
    Rectangle1 = FooterButton(Layout1, QStringLiteral("Zapisz"), true, icons ? icons->Checked : nullptr,
                              Image1, Label7, SpeedButton1);
    rRectangleButton = FooterButton(Layout1, QStringLiteral("Anuluj"), false, icons ? icons->Delete : nullptr,
                                    rButtonImage1, rButtonLabel1, rButtonSpeedButton1);
    l1->addWidget(Rectangle1);
    l1->addWidget(rRectangleButton);
    v->addWidget(Layout1);
    Footer = new QWidget(this);
    Footer->hide();
    SpeedButton1->SetDefault(true);
    SpeedButton1->OnClick = [this](QObject*) { SpeedButton1Click(); };
    rButtonSpeedButton1->OnClick = [this](QObject*) { rButtonSpeedButton1Click(); };

    // The toggled signal also fires when code calls setChecked, not just on a user's click, which
    // is why RefreshForm has to mute the handlers.
    for (uComponents::TRadioButton* r : {rbNoProxy, rbSystemProxy, rbSetAppProxy})
        connect(r, &QRadioButton::toggled, this, [this, r] { RadioChange(r); });
    connect(cbCopyHTTPToHTTPS, &QCheckBox::toggled, this, [this] { cbCopyHTTPToHTTPSChange(); });

    FInternetSettings->OnChange = [this] { RefreshForm(); };
    // Without a host or a settings module the dialog still opens, with the settings object's
    // initial values.
    if (ControlsHost() && ControlsHost()->SettingsModule())
        FInternetSettings->SetasString(ControlsHost()->SettingsModule()->GetInternetSettings());
    // Called explicitly so that the widgets are filled even if no text was loaded above.
    RefreshForm();
    // The owner may be any QObject, but only a widget has a window to centre on. With that
    // window's centre at (500, 400), the form's own centre (164, 171) puts its corner at (336,
    // 229).
    if (auto* owner = qobject_cast<QWidget*>(AOwner)) {
        const QRect r = owner->window()->geometry();
        move(r.center() - rect().center());
    }
}

TInternetSettingsForm::~TInternetSettingsForm() {
    // The callback captures this form, so it is removed before the members are destroyed and can
    // no longer reach RefreshForm.
    FInternetSettings->OnChange = nullptr;
}

void TInternetSettingsForm::ShowInternetSettingsForm(QObject* AOwner) {
    // The form lives on the stack and exec blocks until it closes. Its result is not needed,
    // because saving happens in the button handler.
    TInternetSettingsForm form(AOwner);
    form.exec();
}

// The option buttons are left out on purpose: they must stay usable for the user to switch back.
// The https edits need both Value and an unticked check box, so with Value true and the box ticked
// the http edits are open and the https ones locked.
void TInternetSettingsForm::SetDetailsEnabled(bool Value) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{eAddressHTTP, ePortHTTP, cbCopyHTTPToHTTPS, eUserName, ePassword,
                                         Label1, Label2, Label3, Label4, Label5, Label6, GroupBox2})
        w->setEnabled(Value);
    const bool https = Value && !cbCopyHTTPToHTTPS->isChecked();
    eAddressHTTPS->setEnabled(https);
    ePortHTTPS->setEnabled(https);
}

void TInternetSettingsForm::RefreshForm() {
    // Stops a nested call through OnChange, and the same flag keeps RadioChange and
    // cbCopyHTTPToHTTPSChange from writing half-filled widgets back into the settings.
    if (FIsUpdating) return;
    FIsUpdating = true;
    const uInternetSettingsForm::TTarkoLIBInternetSettings& s = *FInternetSettings;
    rbNoProxy->setChecked(s.IgnoreProxy());
    // There is no flag for the system's proxy: it is the case where neither of the other two is
    // set.
    rbSystemProxy->setChecked(!s.UseUserProxy() && !s.IgnoreProxy());
    rbSetAppProxy->setChecked(s.UseUserProxy());
    if (!s.UseUserProxy()) {
        const uInternetSettingsForm::THTTPAddress a =
            s.IgnoreProxy() ? uInternetSettingsForm::THTTPAddress() : s.SysProxy();
        eAddressHTTP->setText(a.FAddressHTTP);
        ePortHTTP->setText(a.FPortHTTP);
        eAddressHTTPS->setText(a.FAddressHTTPS);
        ePortHTTPS->setText(a.FPortHTTPS);
        cbCopyHTTPToHTTPS->setChecked(s.IgnoreProxy() || a.FSameSettings);
        eUserName->clear();
        ePassword->clear();
        // Has to follow the setChecked call above, since SetDetailsEnabled reads the check box to
        // decide on the https edits.
        SetDetailsEnabled(false);
    } else {
        eAddressHTTP->setText(s.Proxy.FAddressHTTP);
        ePortHTTP->setText(s.Proxy.FPortHTTP);
        eAddressHTTPS->setText(s.Proxy.FAddressHTTPS);
        ePortHTTPS->setText(s.Proxy.FPortHTTPS);
        cbCopyHTTPToHTTPS->setChecked(s.Proxy.FSameSettings);
        eUserName->setText(s.UserName);
        ePassword->setText(s.Password);
        SetDetailsEnabled(true);
    }
    FIsUpdating = false;
}

// Moving from one option to another toggles two buttons, so this runs for both. Each run derives
// the flags from the buttons' present state, and only the run for the button turned on changes
// what is enabled.
void TInternetSettingsForm::RadioChange(uComponents::TRadioButton* Sender) {
    if (FIsUpdating) return;
    FInternetSettings->FIgnoreProxy = rbNoProxy->isChecked();
    FInternetSettings->FUseUserProxy = rbSetAppProxy->isChecked() && !rbNoProxy->isChecked();
    if (Sender->isChecked()) SetDetailsEnabled(Sender == rbSetAppProxy);
}

void TInternetSettingsForm::cbCopyHTTPToHTTPSChange() {
    if (FIsUpdating) return;
    FInternetSettings->Proxy.FSameSettings = cbCopyHTTPToHTTPS->isChecked();
    // Ticking copies the http texts over. Unticking clears the https edits only if address and
    // port both still equal the http ones; the same address with ports 8080 and 8443 is left as
    // typed.
    if (cbCopyHTTPToHTTPS->isChecked()) {
        eAddressHTTPS->setText(eAddressHTTP->text());
        ePortHTTPS->setText(ePortHTTP->text());
    } else if (eAddressHTTPS->text() == eAddressHTTP->text() && ePortHTTPS->text() == ePortHTTP->text()) {
        eAddressHTTPS->clear();
        ePortHTTPS->clear();
    }
    // The https edits depend on the check box too, so their state is worked out again after each
    // change of it.
    SetDetailsEnabled(rbSetAppProxy->isChecked());
}

void TInternetSettingsForm::SpeedButton1Click() {
    uInternetSettingsForm::TTarkoLIBInternetSettings& s = *FInternetSettings;
    s.FIgnoreProxy = rbNoProxy->isChecked();
    // Anything but the system option counts as the own proxy here. With no proxy chosen, the flag
    // keeps the value it already has.
    if (!s.FIgnoreProxy) s.FUseUserProxy = !rbSystemProxy->isChecked();
    // Other options keep the stored own-proxy details; only the edits were emptied.
    if (s.UseUserProxy()) {
        s.Proxy.FAddressHTTP = eAddressHTTP->text().trimmed();
        s.Proxy.FPortHTTP = ePortHTTP->text().trimmed();
        s.Proxy.FAddressHTTPS = eAddressHTTPS->text().trimmed();
        s.Proxy.FPortHTTPS = ePortHTTPS->text().trimmed();
        s.Proxy.FSameSettings = cbCopyHTTPToHTTPS->isChecked();
        // Unlike the addresses and ports, the user name and password are taken untrimmed, as
        // spaces may belong to them.
        s.UserName = eUserName->text();
        s.Password = ePassword->text();
    }
    // With no settings module nothing is stored, yet the form still closes. The new text must be
    // set before Save is called.
    if (ControlsHost() && ControlsHost()->SettingsModule()) {
        ControlsHost()->SettingsModule()->SetInternetSettings(s.asString());
        ControlsHost()->SettingsModule()->Save();
    }
    close();
}

void TInternetSettingsForm::rButtonSpeedButton1Click() {
    // The changes made so far live only in the form's own settings object and vanish with it.
    close();
}

void TInternetSettingsForm::keyPressEvent(QKeyEvent* Event) {
    // Return and the keypad's Enter both save. The handled keys return early so that the base form
    // does not act on them as well.
    if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) {
        SpeedButton1Click();
        return;
    }
    if (Event->key() == Qt::Key_Escape) {
        rButtonSpeedButton1Click();
        return;
    }
    TFormInternal::keyPressEvent(Event);
}
