#include "shell/Opcje.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <utility>

#include "platform/qt_canvas.h"
#include "shell/Main.h"
#include "shell/help.h"

namespace shell {
namespace {

constexpr int ClientWidth = 265;
constexpr int ClientHeight = 166;
constexpr int PanelBevelWidth = 2;
// The layout was sized for a narrower font: controls whose texts would be cut
// reach to this x of their page instead.
constexpr int PageRightEdge = 260;

struct TextPair {
    const char* Polish;
    const char* English;
};

// The texts a language switch sets on the dialog.
struct OptionsTexts {
    TextPair Caption{"Opcje", "Options"};
    TextPair Rysowanie{"Rysowanie", "Drawing"};
    TextPair CheckBox1{"Ciemniejsze kolory na granicach widzialności", "Darker colors on visibility borderline"};
    TextPair CheckBox4{"Pokazuj zegarek w prawym dolnym rogu", "Show clock in lower right hand corner"};
    TextPair Podzialka{"Podziałka", "Scale"};
    TextPair RadioGroup3{"Jednostki podziałki", "Scale units"};
    TextPair RadioGroup3Item0{"nanometry", "nanometers"};
    TextPair RadioGroup3Item1{"angstremy", "Angstroms"};
    TextPair Label1{"Kolor podziałki:", "Scale color:"};
    TextPair Skala{"Skala", "Scale type"};
    TextPair CheckBox2{"Skala logarytmiczna", "Logarithmic scale"};
    TextPair RadioGroup1{"Typ logarytmu", "Logarithm type"};
    TextPair RadioGroup1Item0{"dziesiętny (log10)", "common (log10)"};
    TextPair RadioGroup1Item1{"naturalna (ln)", "natural (ln)"};
    TextPair Jezyk{"Język", "Language"};
    TextPair RadioGroup2{"Wybór języka programu", "Program language selection"};
    TextPair RadioGroup2Item0{"Polski", "Polish"};
    TextPair RadioGroup2Item1{"Angielski", "English"};
    TextPair BitBtn2{"Anuluj", "Cancel"};
};
constexpr OptionsTexts Texts;

// The design-time item differs from the one the switch to Polish sets.
constexpr char DesignTimeNaturalLog[] = "naturalny (ln)";

QString Pick(const TextPair& pair, int language) {
    return QString::fromUtf8(language == 0 ? pair.Polish : pair.English);
}

QColor ToQColor(std::int32_t colour) {
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

std::int32_t FromQColor(const QColor& colour) {
    return colour.red() | colour.green() << 8 | colour.blue() << 16;
}

std::optional<std::int32_t> PickWithQColorDialog(std::int32_t preset, QWidget* parent) {
    const QColor chosen = QColorDialog::getColor(ToQColor(preset), parent);
    if (!chosen.isValid()) return std::nullopt;
    return FromQColor(chosen);
}

// Tabs as wide as their texts, so that the four fit the dialog without scroll arrows.
class CompactTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override {
        QSize size = QTabBar::tabSizeHint(index);
        size.setWidth(fontMetrics().horizontalAdvance(tabText(index)) +
                      style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, this));
        return size;
    }
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
};

class PageControl : public QTabWidget {
public:
    explicit PageControl(QWidget* parent) : QTabWidget(parent) {
        setTabBar(new CompactTabBar(this));
        setUsesScrollButtons(false);
    }
};

QCheckBox* CheckBox(QWidget* page, QRect geometry, bool ticked) {
    auto* box = new QCheckBox(page);
    box->setGeometry(geometry);
    box->setChecked(ticked);
    return box;
}

}  // namespace

RadioGroup::RadioGroup(int itemCount, int columns, QWidget* parent)
    : QGroupBox(parent), buttons_(new QButtonGroup(this)) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 2, 6, 2);
    grid->setSpacing(0);
    const int rows = (itemCount + columns - 1) / columns;
    for (int i = 0; i < itemCount; ++i) {
        auto* item = new QRadioButton(this);
        buttons_->addButton(item, i);
        grid->addWidget(item, i % rows, i / rows);
    }
    for (int row = 0; row < rows; ++row) grid->setRowStretch(row, 1);
}

int RadioGroup::ItemIndex() const { return buttons_->checkedId(); }

void RadioGroup::SetItemIndex(int index) {
    if (QAbstractButton* item = buttons_->button(index)) item->setChecked(true);
}

void RadioGroup::SetItemText(int index, const QString& text) {
    if (QAbstractButton* item = buttons_->button(index)) item->setText(text);
}

QString RadioGroup::ItemText(int index) const {
    const QAbstractButton* item = buttons_->button(index);
    return item ? item->text() : QString();
}

ColourField::ColourField(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(PanelBevelWidth);
    setCursor(Qt::PointingHandCursor);
    setAutoFillBackground(true);
    SetColor(Yellow);
}

void ColourField::SetColor(std::int32_t colour) {
    colour_ = colour;
    QPalette shown = palette();
    shown.setColor(QPalette::Window, ToQColor(colour));
    setPalette(shown);
}

void ColourField::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

TOpcjeForm::TOpcjeForm(platform::KeyValueStore& store, platform::Dialogs& dialogs, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      store_(store),
      dialogs_(dialogs),
      colourPicker_(PickWithQColorDialog),
      helpOpener_([](int language, int topic, QWidget* owner) { HelpTopic(language, topic, owner); }) {
    setFont(platform::CondensedWindowFont());
    setFixedSize(ClientWidth, ClientHeight);
    setModal(true);
    CreateControls();
    ApplyTexts(0);
    RadioGroup1->SetItemText(1, QString::fromUtf8(DesignTimeNaturalLog));
    FormCreate();
}

// The store's own save at the end of the run, when nothing was saved since the
// last restore, then FormDestroy's.
TOpcjeForm::~TOpcjeForm() {
    if (!savedSinceRestore_) Save();
    FormDestroy();
}

void TOpcjeForm::FormCreate() {
    RestoreFromStore();
    PageControl1->setCurrentIndex(0);
}

void TOpcjeForm::FormDestroy() { Save(); }

void TOpcjeForm::CreateControls() {
    PageControl1 = new PageControl(this);
    PageControl1->setGeometry(0, 0, ClientWidth, 169);

    Rysowanie = new QWidget;
    PageControl1->addTab(Rysowanie, QString());
    CheckBox1 = CheckBox(Rysowanie, {16, 16, PageRightEdge - 16, 17}, true);
    CheckBox4 = CheckBox(Rysowanie, {16, 48, PageRightEdge - 16, 17}, true);

    Podzialka = new QWidget;
    PageControl1->addTab(Podzialka, QString());
    RadioGroup3 = new RadioGroup(2, 1, Podzialka);
    RadioGroup3->setGeometry(16, 8, 113, 73);
    RadioGroup3->SetItemIndex(0);
    Label1 = new QLabel(Podzialka);
    Label1->setGeometry(160, 8, PageRightEdge - 160, 13);
    Panel1 = new ColourField(Podzialka);
    Panel1->setGeometry(160, 32, 73, 41);

    Skala = new QWidget;
    PageControl1->addTab(Skala, QString());
    CheckBox2 = CheckBox(Skala, {16, 8, PageRightEdge - 16, 17}, false);
    RadioGroup1 = new RadioGroup(2, 2, Skala);
    RadioGroup1->setGeometry(16, 32, PageRightEdge - 16, 49);
    RadioGroup1->SetItemIndex(0);
    RadioGroup1->setEnabled(false);

    Jezyk = new QWidget;
    PageControl1->addTab(Jezyk, QString());
    RadioGroup2 = new RadioGroup(2, 1, Jezyk);
    RadioGroup2->setGeometry(16, 8, 225, 73);
    RadioGroup2->SetItemIndex(0);

    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setGeometry(64, 120, 65, 33);
    BitBtn2 = new QPushButton(this);
    BitBtn2->setGeometry(136, 120, 65, 33);
    // Neither is a default button: Enter presses only the focused one (keyPressEvent).
    for (QPushButton* button : {BitBtn1, BitBtn2}) {
        button->setAutoDefault(false);
        button->setDefault(false);
        button->raise();
    }

    connect(CheckBox2, &QCheckBox::toggled, this, &TOpcjeForm::CheckBox2Click);
    connect(Panel1, &ColourField::clicked, this, &TOpcjeForm::Panel1Click);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TOpcjeForm::ApplyTexts(int language) {
    textsLanguage_ = language;
    setWindowTitle(Pick(Texts.Caption, language));
    PageControl1->setTabText(PageControl1->indexOf(Rysowanie), Pick(Texts.Rysowanie, language));
    PageControl1->setTabText(PageControl1->indexOf(Podzialka), Pick(Texts.Podzialka, language));
    PageControl1->setTabText(PageControl1->indexOf(Skala), Pick(Texts.Skala, language));
    PageControl1->setTabText(PageControl1->indexOf(Jezyk), Pick(Texts.Jezyk, language));
    CheckBox1->setText(Pick(Texts.CheckBox1, language));
    CheckBox4->setText(Pick(Texts.CheckBox4, language));
    RadioGroup3->setTitle(Pick(Texts.RadioGroup3, language));
    RadioGroup3->SetItemText(0, Pick(Texts.RadioGroup3Item0, language));
    RadioGroup3->SetItemText(1, Pick(Texts.RadioGroup3Item1, language));
    Label1->setText(Pick(Texts.Label1, language));
    CheckBox2->setText(Pick(Texts.CheckBox2, language));
    RadioGroup1->setTitle(Pick(Texts.RadioGroup1, language));
    RadioGroup1->SetItemText(0, Pick(Texts.RadioGroup1Item0, language));
    RadioGroup1->SetItemText(1, Pick(Texts.RadioGroup1Item1, language));
    RadioGroup2->setTitle(Pick(Texts.RadioGroup2, language));
    RadioGroup2->SetItemText(0, Pick(Texts.RadioGroup2Item0, language));
    RadioGroup2->SetItemText(1, Pick(Texts.RadioGroup2Item1, language));
    BitBtn2->setText(Pick(Texts.BitBtn2, language));
}

void TOpcjeForm::SetMainWindow(TGlownaForma& main) { main_ = &main; }
void TOpcjeForm::SetColourPicker(ColourPicker picker) { colourPicker_ = std::move(picker); }
void TOpcjeForm::SetHelpOpener(HelpOpener opener) { helpOpener_ = std::move(opener); }

Settings TOpcjeForm::Current() const {
    Settings settings;
    settings.DarkerBorderColors = CheckBox1->isChecked();
    settings.LogScale = CheckBox2->isChecked();
    settings.ShowClock = CheckBox4->isChecked();
    settings.LogType = RadioGroup1->ItemIndex();
    settings.InterfaceLanguage = RadioGroup2->ItemIndex();
    settings.ScaleUnits = RadioGroup3->ItemIndex();
    settings.RulerColor = Panel1->Color();
    return settings;
}

void TOpcjeForm::Apply(const Settings& settings) {
    CheckBox1->setChecked(settings.DarkerBorderColors);
    CheckBox2->setChecked(settings.LogScale);
    CheckBox4->setChecked(settings.ShowClock);
    RadioGroup1->SetItemIndex(settings.LogType);
    RadioGroup2->SetItemIndex(settings.InterfaceLanguage);
    RadioGroup3->SetItemIndex(settings.ScaleUnits);
    Panel1->SetColor(settings.RulerColor);
}

void TOpcjeForm::SetLogScale(bool on) { CheckBox2->setChecked(on); }
void TOpcjeForm::SetLogType(int type) { RadioGroup1->SetItemIndex(type); }
void TOpcjeForm::SetScaleUnits(int units) { RadioGroup3->SetItemIndex(units); }
void TOpcjeForm::SetInterfaceLanguage(int language) { RadioGroup2->SetItemIndex(language); }
void TOpcjeForm::SetDarkerBordersEnabled(bool enabled) { CheckBox1->setEnabled(enabled); }
bool TOpcjeForm::DarkerBordersEnabled() const { return CheckBox1->isEnabledTo(this); }

void TOpcjeForm::RestoreFromStore() {
    Settings settings = Current();
    RestoreSettings(settings, store_);
    Apply(settings);
    savedSinceRestore_ = false;
}

void TOpcjeForm::Save() {
    if (SaveSettings(Current(), store_, dialogs_)) savedSinceRestore_ = true;
}

std::string TOpcjeForm::ReadStoredLanguage() {
    Settings settings = Current();
    const std::string language = shell::ReadStoredLanguage(settings, store_, dialogs_);
    SetInterfaceLanguage(settings.InterfaceLanguage);
    return language;
}

platform::KeyValueStore& TOpcjeForm::Store() { return store_; }
platform::Dialogs& TOpcjeForm::Dlg() { return dialogs_; }

void TOpcjeForm::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        RestoreFromStore();
        if (const QScreen* display = screen()) move(display->availableGeometry().center() - rect().center());
    }
    QDialog::showEvent(event);
    if (!event->spontaneous()) FormActivate();
}

void TOpcjeForm::FormActivate() {
    const Settings settings = Current();
    snapshot_ = {settings.DarkerBorderColors, settings.LogScale, settings.LogType, settings.ScaleUnits != 0,
                 settings.RulerColor,         settings.ShowClock, settings.InterfaceLanguage != 0};
    RadioGroup1->setEnabled(CheckBox2->isChecked());
}

void TOpcjeForm::CheckBox2Click() { RadioGroup1->setEnabled(CheckBox2->isChecked()); }

void TOpcjeForm::Panel1Click() {
    const std::optional<std::int32_t> chosen = colourPicker_(colorDialogPreset_, this);
    if (!chosen) return;
    colorDialogPreset_ = *chosen;  // the picker keeps the last colour picked
    Panel1->SetColor(*chosen);
}

// The store has saved the values as they are in the dialog before this runs.
void TOpcjeForm::FormClose(bool cancelled) {
    if (cancelled) {
        CheckBox1->setChecked(snapshot_.DarkerBorderColors);
        RadioGroup3->SetItemIndex(snapshot_.Angstroms ? 1 : 0);
        colorDialogPreset_ = snapshot_.RulerColor;
        Panel1->SetColor(snapshot_.RulerColor);
        CheckBox2->setChecked(snapshot_.LogScale);
        RadioGroup1->SetItemIndex(snapshot_.LogType);
        CheckBox4->setChecked(snapshot_.ShowClock);
        RadioGroup2->SetItemIndex(snapshot_.English ? 1 : 0);
        Save();
    }
    if (!main_) return;
    const Settings settings = Current();
    if ((settings.InterfaceLanguage != 0) != snapshot_.English) {
        if (settings.InterfaceLanguage != 0)
            main_->RxSpeedButton6Click();
        else
            main_->RxSpeedButton7Click();
    }
    main_->SetClockVisible(settings.ShowClock);
}

void TOpcjeForm::done(int result) {
    Save();
    FormClose(result != QDialog::Accepted);
    QDialog::done(result);
}

void TOpcjeForm::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto* button = qobject_cast<QPushButton*>(focusWidget())) button->click();
        event->accept();
        return;
    case Qt::Key_F1:
        helpOpener_(textsLanguage_, OptionsHelpTopic, this);
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

}  // namespace shell
