/*
 * Loads the program's icons once and hands them out as fields of one module object. A single table
 * ties each icon name to its resource and to the field that receives it; the constructor walks it
 * to load, and Entries walks it again to list. Plain icons are fixed images, while FA icons keep
 * one master image and make a recoloured copy the first time a colour is asked for. The module's
 * object list owns everything, so the pointers in its fields, and those handed to callers, are
 * borrowed and must not be deleted.
 */
#include "ui/controls/icons_module.h"

#include "app/utils/controls_host.h"
#include "ui/controls/color_utils.h"
#include "ui/controls/resources_graph.h"

#include <iterator>

// Takes over the image and returns a borrowed pointer to it. No check is made for a colour already
// present; GetBitmap would go on returning the older entry, so look the colour up before adding,
// as TFABitmap::GetBitmap does.
QImage* TFABitmapList::Add(uint32_t Color, std::unique_ptr<QImage> Bitmap) {
    // Each record has its own heap allocation, so image pointers given out earlier stay valid when
    // the vector grows and moves its elements.
    FItems.push_back(std::make_unique<TFABitmapRecord>(Color, std::move(Bitmap)));
    return FItems.back()->Bitmap();
}

// Returns null for a colour not added yet, which tells the caller to make that copy.
QImage* TFABitmapList::GetBitmap(uint32_t Color) const {
    for (const auto& r : FItems)
        if (r->Color() == Color) return r->Bitmap();
    return nullptr;
}

// Loads the master image at once; the coloured copies are made later, on demand.
TFABitmap::TFABitmap(const QString& ResourceName) : FBitmap(LoadBitmap(ResourceName)) {}

// Gives the icon in the wanted colour, from the list if it was asked for before and otherwise
// newly made. It is not const because a new colour extends the list. The image belongs to this
// object and lives as long as it does; nothing is ever dropped from the list here, so each
// distinct colour costs one more image. Asking for colours A, B and A again makes two copies, and
// the third call returns the same pointer as the first.
const QImage* TFABitmap::GetBitmap(uint32_t Color) {
    if (QImage* b = FFABitmapList.GetBitmap(Color)) return b;
    // Always starts from the master, never from an earlier coloured copy, so the result does not
    // depend on the order in which colours are asked for. QImage shares its pixels until one side
    // is written, so colouring the copy leaves FBitmap as loaded.
    auto copy = std::make_unique<QImage>(FBitmap);
    ColorizeBitmap(*copy, Color);
    // Stored only after colouring, so the list never holds an image that does not yet have the
    // colour it is filed under.
    return FFABitmapList.Add(Color, std::move(copy));
}

namespace icons_module {

// One icon of the table. Exactly one of Plain and FA must be set: the constructor takes the FA
// branch whenever Plain is null, and a row with neither would write through a null member pointer.
struct TIconRow {
    // Given out by Entries and, when Resource is null, also the base of the resource name, so
    // renaming an icon changes which resource is loaded.
    const char* Name;
    const char* Resource; // nullptr: the name with "_PNG"
    // A pointer to a data member, not to an image: it says which field of the module to fill and
    // gets its meaning only together with an object, as in this->*r.Plain.
    const QImage* TIconsModule::*Plain;
    // The same for icons that can be recoloured; the field then receives a TFABitmap, from which
    // the caller asks an image for a colour.
    TFABitmap* TIconsModule::*FA;
};

// Every plain and FA icon, in the order of loading and of Entries() (the cells of the icon sheet).
const TIconRow Rows[] = {
    {"Back", nullptr, &TIconsModule::Back, nullptr},
    {"Forward", nullptr, &TIconsModule::Forward, nullptr},
    {"Info", nullptr, &TIconsModule::Info, nullptr},
    {"Zoom", nullptr, &TIconsModule::Zoom, nullptr},
    {"ZoomIn", nullptr, &TIconsModule::ZoomIn, nullptr},
    {"ZoomOut", nullptr, &TIconsModule::ZoomOut, nullptr},
    {"ZoomAuto", nullptr, &TIconsModule::ZoomAuto, nullptr},
    {"Add", nullptr, &TIconsModule::Add, nullptr},
    {"Delete", nullptr, &TIconsModule::Delete, nullptr},
    {"NewFile", nullptr, &TIconsModule::NewFile, nullptr},
    {"OpenFile", nullptr, &TIconsModule::OpenFile, nullptr},
    {"NewOpenFile", nullptr, &TIconsModule::NewOpenFile, nullptr},
    {"Save", nullptr, &TIconsModule::Save, nullptr},
    {"SaveAs", nullptr, &TIconsModule::SaveAs, nullptr},
    {"Print", nullptr, &TIconsModule::Print, nullptr},
    {"Letter", nullptr, &TIconsModule::Letter, nullptr},
    {"Question", nullptr, &TIconsModule::Question, nullptr},
    {"Warning", nullptr, &TIconsModule::Warning, nullptr},
    {"Error", nullptr, &TIconsModule::Error, nullptr},
    {"Undo", nullptr, &TIconsModule::Undo, nullptr},
    {"Redo", nullptr, &TIconsModule::Redo, nullptr},
    {"Exit", nullptr, &TIconsModule::Exit, nullptr},
    {"Formul", nullptr, &TIconsModule::Formul, nullptr},
    {"Checked", nullptr, &TIconsModule::Checked, nullptr},
    {"Download", nullptr, &TIconsModule::Download, nullptr},
    {"Settings", nullptr, &TIconsModule::Settings, nullptr},
    {"No", nullptr, &TIconsModule::No, nullptr},
    {"ResizeLine", nullptr, &TIconsModule::ResizeLine, nullptr},
    {"Resize1Page", nullptr, &TIconsModule::Resize1Page, nullptr},
    {"Resize2Page", nullptr, &TIconsModule::Resize2Page, nullptr},
    {"Resize3Page", nullptr, &TIconsModule::Resize3Page, nullptr},
    {"Resize4Page", nullptr, &TIconsModule::Resize4Page, nullptr},
    {"Resize5Page", nullptr, &TIconsModule::Resize5Page, nullptr},
    {"Resize6Page", nullptr, &TIconsModule::Resize6Page, nullptr},
    {"PaperList", nullptr, &TIconsModule::PaperList, nullptr},
    {"FormulPages", nullptr, &TIconsModule::FormulPages, nullptr},
    {"MenuOpenFile", nullptr, &TIconsModule::MenuOpenFile, nullptr},
    {"SearchDefault", nullptr, &TIconsModule::SearchDefault, nullptr},
    {"SearchActive", nullptr, &TIconsModule::SearchActive, nullptr},
    {"SearchClear", nullptr, &TIconsModule::SearchClear, nullptr},
    {"GreenArrowRight", nullptr, &TIconsModule::GreenArrowRight, nullptr},
    {"ListDownGreen", nullptr, &TIconsModule::ListDownGreen, nullptr},
    {"ListUpGreen", nullptr, &TIconsModule::ListUpGreen, nullptr},
    {"Clipboard", nullptr, &TIconsModule::Clipboard, nullptr},
    {"PodsumowanieRefresh", nullptr, &TIconsModule::PodsumowanieRefresh, nullptr},
    {"Link", nullptr, &TIconsModule::Link, nullptr},
    {"Calendar", nullptr, &TIconsModule::Calendar, nullptr},
    {"Lock", nullptr, &TIconsModule::Lock, nullptr},
    {"Notes", nullptr, &TIconsModule::Notes, nullptr},
    {"Sum", nullptr, &TIconsModule::Sum, nullptr},
    {"ExpanderLeft", nullptr, &TIconsModule::ExpanderLeft, nullptr},
    {"ExpanderLeftMouseOver", nullptr, &TIconsModule::ExpanderLeftMouseOver, nullptr},
    {"ExpanderRight", nullptr, &TIconsModule::ExpanderRight, nullptr},
    {"ExpanderRightMouseOver", nullptr, &TIconsModule::ExpanderRightMouseOver, nullptr},
    {"LeftRightArrows", nullptr, &TIconsModule::LeftRightArrows, nullptr},
    {"UpDownArrows", nullptr, &TIconsModule::UpDownArrows, nullptr},
    {"MaximizeArrows", nullptr, &TIconsModule::MaximizeArrows, nullptr},
    {"MinimizeArrows", nullptr, &TIconsModule::MinimizeArrows, nullptr},
    {"Exclamation16", "FaExclamation16_PNG", &TIconsModule::Exclamation16, nullptr},
    {"MenuChecked", nullptr, &TIconsModule::MenuChecked, nullptr},
    {"MenuDownload", nullptr, &TIconsModule::MenuDownload, nullptr},
    {"MenuExit", nullptr, &TIconsModule::MenuExit, nullptr},
    {"MenuImport", nullptr, &TIconsModule::MenuImport, nullptr},
    {"MenuInfo", nullptr, &TIconsModule::MenuInfo, nullptr},
    {"MenuLetter", nullptr, &TIconsModule::MenuLetter, nullptr},
    {"MenuNewFile", nullptr, &TIconsModule::MenuNewFile, nullptr},
    {"MenuPrint", nullptr, &TIconsModule::MenuPrint, nullptr},
    {"MenuRedo", nullptr, &TIconsModule::MenuRedo, nullptr},
    {"MenuSave", nullptr, &TIconsModule::MenuSave, nullptr},
    {"MenuSaveAs", nullptr, &TIconsModule::MenuSaveAs, nullptr},
    {"MenuSettings", nullptr, &TIconsModule::MenuSettings, nullptr},
    {"MenuUndo", nullptr, &TIconsModule::MenuUndo, nullptr},
    {"MenuZoom", nullptr, &TIconsModule::MenuZoom, nullptr},
    {"MenuZoomAuto", nullptr, &TIconsModule::MenuZoomAuto, nullptr},
    {"MenuZoomIn", nullptr, &TIconsModule::MenuZoomIn, nullptr},
    {"MenuZoomOut", nullptr, &TIconsModule::MenuZoomOut, nullptr},
    {"old_ryco_img_new_document", "old_ryco_img_new_document_png", &TIconsModule::old_ryco_img_new_document,
     nullptr},
    {"old_ryco_img_add_document", "old_ryco_img_add_document_png", &TIconsModule::old_ryco_img_add_document,
     nullptr},
    {"old_ryco_img_document", "old_ryco_img_document_png", &TIconsModule::old_ryco_img_document, nullptr},
    {"old_ryco_img_epsilon1", "old_ryco_img_epsilon1_png", &TIconsModule::old_ryco_img_epsilon1, nullptr},
    {"old_ryco_img_epsilon2", "old_ryco_img_epsilon2_png", &TIconsModule::old_ryco_img_epsilon2, nullptr},
    {"old_ryco_img_layout1", "old_ryco_img_layout1_png", &TIconsModule::old_ryco_img_layout1, nullptr},
    {"old_ryco_img_layout2", "old_ryco_img_layout2_png", &TIconsModule::old_ryco_img_layout2, nullptr},
    {"old_ryco_img_locked", "old_ryco_img_locked_png", &TIconsModule::old_ryco_img_locked, nullptr},
    {"old_ryco_img_mail1", "old_ryco_img_mail1_png", &TIconsModule::old_ryco_img_mail1, nullptr},
    {"old_ryco_img_mail2", "old_ryco_img_mail2_png", &TIconsModule::old_ryco_img_mail2, nullptr},
    {"old_ryco_img_page_next", "old_ryco_img_page_next_png", &TIconsModule::old_ryco_img_page_next, nullptr},
    {"old_ryco_img_page_prev", "old_ryco_img_page_prev_png", &TIconsModule::old_ryco_img_page_prev, nullptr},
    {"old_ryco_img_pen1", "old_ryco_img_pen1_png", &TIconsModule::old_ryco_img_pen1, nullptr},
    {"old_ryco_img_pen2", "old_ryco_img_pen2_png", &TIconsModule::old_ryco_img_pen2, nullptr},
    {"old_ryco_img_print", "old_ryco_img_print_png", &TIconsModule::old_ryco_img_print, nullptr},
    {"old_ryco_img_question1", "old_ryco_img_question1_png", &TIconsModule::old_ryco_img_question1, nullptr},
    {"old_ryco_img_question2", "old_ryco_img_question2_png", &TIconsModule::old_ryco_img_question2, nullptr},
    {"old_ryco_img_resize", "old_ryco_img_resize_png", &TIconsModule::old_ryco_img_resize, nullptr},
    {"old_ryco_img_save", "old_ryco_img_save_png", &TIconsModule::old_ryco_img_save, nullptr},
    {"old_ryco_img_tooltip", "old_ryco_img_tooltip_png", &TIconsModule::old_ryco_img_tooltip, nullptr},
    {"old_ryco_img_unlocked", "old_ryco_img_unlocked_png", &TIconsModule::old_ryco_img_unlocked, nullptr},
    {"old_ryco_img_zoom_in", "old_ryco_img_zoom_in_png", &TIconsModule::old_ryco_img_zoom_in, nullptr},
    {"old_ryco_img_zoom_out", "old_ryco_img_zoom_out_png", &TIconsModule::old_ryco_img_zoom_out, nullptr},
    {"ListDown", nullptr, &TIconsModule::ListDown, nullptr},
    {"ListUp", nullptr, &TIconsModule::ListUp, nullptr},
    {"ListRight", nullptr, &TIconsModule::ListRight, nullptr},
    {"Expand", nullptr, &TIconsModule::Expand, nullptr},
    {"Expand2", nullptr, &TIconsModule::Expand2, nullptr},
    {"ListDownWhite", nullptr, &TIconsModule::ListDownWhite, nullptr},
    {"old_ryco_img_czy_wiesz_ze", "old_ryco_img_czy_wiesz_ze_png", &TIconsModule::old_ryco_img_czy_wiesz_ze,
     nullptr},
    {"PDF_File", nullptr, &TIconsModule::PDF_File, nullptr},
    {"PodsumowanieEye", nullptr, &TIconsModule::PodsumowanieEye, nullptr},
    {"PITR", "pitR_x32_PNG", &TIconsModule::PITR, nullptr},
    {"PIT8C", "pit8c_x32_PNG", &TIconsModule::PIT8C, nullptr},
    {"PIT11", "pit11_x32_PNG", &TIconsModule::PIT11, nullptr},
    {"PIT11A40A", "pit11a40a_x32_PNG", &TIconsModule::PIT11A40A, nullptr},
    {"PrintOrientationVertical", nullptr, &TIconsModule::PrintOrientationVertical, nullptr},
    {"PrintOrientationHorizontal", nullptr, &TIconsModule::PrintOrientationHorizontal, nullptr},
    {"LongGreenDrawArrow", nullptr, &TIconsModule::LongGreenDrawArrow, nullptr},
    {"Przewodnik", "przedownik1_PNG", &TIconsModule::Przewodnik, nullptr},
    {"LeftAndRight", nullptr, &TIconsModule::LeftAndRight, nullptr},
    {"FaFile", nullptr, nullptr, &TIconsModule::FaFile},
    {"FaChecked", nullptr, nullptr, &TIconsModule::FaChecked},
    {"FaPlus", nullptr, nullptr, &TIconsModule::FaPlus},
    {"FaMinus", nullptr, nullptr, &TIconsModule::FaMinus},
    {"FaInfo", nullptr, nullptr, &TIconsModule::FaInfo},
    {"FaDelete", nullptr, nullptr, &TIconsModule::FaDelete},
    {"FaSave", nullptr, nullptr, &TIconsModule::FaSave},
    {"FaSave2", nullptr, nullptr, &TIconsModule::FaSave2},
    {"FaFolder", nullptr, nullptr, &TIconsModule::FaFolder},
    {"FaAddCircle", nullptr, nullptr, &TIconsModule::FaAddCircle},
    {"FaColorPalette", nullptr, nullptr, &TIconsModule::FaColorPalette},
    {"FaRozliczenieIndywidualne", nullptr, nullptr, &TIconsModule::FaRozliczenieIndywidualne},
    {"FaRozliczenieRazem", nullptr, nullptr, &TIconsModule::FaRozliczenieRazem},
    {"FaClean", nullptr, nullptr, &TIconsModule::FaClean},
    {"FaPrinter", nullptr, nullptr, &TIconsModule::FaPrinter},
    {"FaLetter", nullptr, nullptr, &TIconsModule::FaLetter},
    {"FaSum", nullptr, nullptr, &TIconsModule::FaSum},
    {"FaZoomIn", nullptr, nullptr, &TIconsModule::FaZoomIn},
    {"FaZoomOut", nullptr, nullptr, &TIconsModule::FaZoomOut},
    {"FaLock", nullptr, nullptr, &TIconsModule::FaLock},
    {"FaNotepad", nullptr, nullptr, &TIconsModule::FaNotepad},
    {"FaMagnifier", nullptr, nullptr, &TIconsModule::FaMagnifier},
    {"FaMagnifierEye", nullptr, nullptr, &TIconsModule::FaMagnifierEye},
    {"FaMagnifierPlus", nullptr, nullptr, &TIconsModule::FaMagnifierPlus},
    {"FaMagnifierMinus", nullptr, nullptr, &TIconsModule::FaMagnifierMinus},
    {"FaMagnifierCheck", nullptr, nullptr, &TIconsModule::FaMagnifierCheck},
    {"FaSquarePlus", nullptr, nullptr, &TIconsModule::FaSquarePlus},
    {"FaChangeArrows", nullptr, nullptr, &TIconsModule::FaChangeArrows},
    {"FaNextPage", nullptr, nullptr, &TIconsModule::FaNextPage},
    {"FaPreviousPage", nullptr, nullptr, &TIconsModule::FaPreviousPage},
    {"FaNext", nullptr, nullptr, &TIconsModule::FaNext},
    {"FaPrevious", nullptr, nullptr, &TIconsModule::FaPrevious},
    {"FaDownload", nullptr, nullptr, &TIconsModule::FaDownload},
    {"FaCalendar", nullptr, nullptr, &TIconsModule::FaCalendar},
    {"FaDice", nullptr, nullptr, &TIconsModule::FaDice},
    {"FaEditRozliczenie", nullptr, nullptr, &TIconsModule::FaEditRozliczenie},
    {"FaUndo", nullptr, nullptr, &TIconsModule::FaUndo},
    {"FaRedo", nullptr, nullptr, &TIconsModule::FaRedo},
    {"FaRedoRotate", nullptr, nullptr, &TIconsModule::FaRedoRotate},
    {"FaSettings", nullptr, nullptr, &TIconsModule::FaSettings},
    {"FaExit", nullptr, nullptr, &TIconsModule::FaExit},
    {"FaWindow", nullptr, nullptr, &TIconsModule::FaWindow},
    {"FaCancel", nullptr, nullptr, &TIconsModule::FaCancel},
    {"FaTimer", nullptr, nullptr, &TIconsModule::FaTimer},
    {"FaTrash", nullptr, nullptr, &TIconsModule::FaTrash},
    {"FaTools", nullptr, nullptr, &TIconsModule::FaTools},
    {"FaEye", nullptr, nullptr, &TIconsModule::FaEye},
    {"FaEyeDisabled", nullptr, nullptr, &TIconsModule::FaEyeDisabled},
    {"FaFilter", nullptr, nullptr, &TIconsModule::FaFilter},
    {"FaMenu", nullptr, nullptr, &TIconsModule::FaMenu},
    {"FaPDF", nullptr, nullptr, &TIconsModule::FaPDF},
    {"FaExclamation16", nullptr, nullptr, &TIconsModule::FaExclamation16},
    {"FaOpenFile", nullptr, nullptr, &TIconsModule::FaOpenFile},
    {"FaDataBase", nullptr, nullptr, &TIconsModule::FaDataBase},
    {"FaMagnifier24", nullptr, nullptr, &TIconsModule::FaMagnifier24},
    {"FaMagnifierEye24", nullptr, nullptr, &TIconsModule::FaMagnifierEye24},
    {"FaMagnifierPlus24", nullptr, nullptr, &TIconsModule::FaMagnifierPlus24},
    {"FaMagnifierMinus24", nullptr, nullptr, &TIconsModule::FaMagnifierMinus24},
    {"FaMagnifierCheck24", nullptr, nullptr, &TIconsModule::FaMagnifierCheck24},
    {"FaCalendar32", nullptr, nullptr, &TIconsModule::FaCalendar32},
    {"FaInfo32", nullptr, nullptr, &TIconsModule::FaInfo32},
    {"FaUsers32", nullptr, nullptr, &TIconsModule::FaUsers32},
    {"FaQuestion32", nullptr, nullptr, &TIconsModule::FaQuestion32},
    {"FaWarning32", nullptr, nullptr, &TIconsModule::FaWarning32},
    {"FaWarning322", nullptr, nullptr, &TIconsModule::FaWarning322},
    {"FaFolder32", nullptr, nullptr, &TIconsModule::FaFolder32},
    {"FaFile32", nullptr, nullptr, &TIconsModule::FaFile32},
    {"FaDropDown32", nullptr, nullptr, &TIconsModule::FaDropDown32},
    {"FaTextFile32", nullptr, nullptr, &TIconsModule::FaTextFile32},
    {"FaSave32", nullptr, nullptr, &TIconsModule::FaSave32},
    {"FaSave232", nullptr, nullptr, &TIconsModule::FaSave232},
    {"FaChecked32", nullptr, nullptr, &TIconsModule::FaChecked32},
    {"FaHourglass32", nullptr, nullptr, &TIconsModule::FaHourglass32},
    {"FaPrinter32", nullptr, nullptr, &TIconsModule::FaPrinter32},
    {"FaLetter32", nullptr, nullptr, &TIconsModule::FaLetter32},
    {"FaChecklist32", nullptr, nullptr, &TIconsModule::FaChecklist32},
    {"FaMagnifier32", nullptr, nullptr, &TIconsModule::FaMagnifier32},
    {"FaOneCircle32", nullptr, nullptr, &TIconsModule::FaOneCircle32},
    {"FaTwoCircle32", nullptr, nullptr, &TIconsModule::FaTwoCircle32},
    {"FaThreeCircle32", nullptr, nullptr, &TIconsModule::FaThreeCircle32},
    {"FaImportFile32", nullptr, nullptr, &TIconsModule::FaImportFile32},
    {"FaCancel32", nullptr, nullptr, &TIconsModule::FaCancel32},
    {"FaNext32", nullptr, nullptr, &TIconsModule::FaNext32},
    {"FaPrevious32", nullptr, nullptr, &TIconsModule::FaPrevious32},
    {"FaTrash32", nullptr, nullptr, &TIconsModule::FaTrash32},
    {"FaPDF32", nullptr, nullptr, &TIconsModule::FaPDF32},
    {"FaDropDown", nullptr, nullptr, &TIconsModule::FaDropDown},
    {"FaDropUp", nullptr, nullptr, &TIconsModule::FaDropUp},
    {"FaDocuments", nullptr, nullptr, &TIconsModule::FaDocuments},
    {"FaCopy", nullptr, nullptr, &TIconsModule::FaCopy},
    {"FaCopy32", nullptr, nullptr, &TIconsModule::FaCopy32},
    {"FaTwoPages", nullptr, nullptr, &TIconsModule::FaTwoPages},
    {"FaLongArrow", nullptr, nullptr, &TIconsModule::FaLongArrow},
};

// Works out the resource to load: "Back" has no explicit resource and gives "Back_PNG", while
// "PITR" names its own and gives "pitR_x32_PNG" unchanged. An explicit name is used exactly as
// written, so it has to carry its own suffix. Two rows may share a resource: Exclamation16 names
// "FaExclamation16_PNG", which is also what the FaExclamation16 row arrives at by default, once as
// a fixed image and once as a colourable one.
QString ResourceOf(const TIconRow& Row) {
    return Row.Resource ? QString::fromLatin1(Row.Resource)
                        : QString::fromLatin1(Row.Name) + QStringLiteral("_PNG");
}

} // namespace icons_module

// Loads one fixed image, puts it in the object list and returns a borrowed pointer for the field.
// Each call loads anew, even for a resource used before.
const QImage* TIconsModule::Plain(const QString& ResourceName) {
    auto img = std::make_shared<QImage>(LoadBitmap(ResourceName));
    // The list shares ownership, and without this entry the image would be freed when the local
    // pointer goes out of scope, leaving the field dangling.
    FObjectList.push_back(img);
    return img.get();
}

// The counterpart of Plain for recolourable icons, with the same ownership: the list keeps the
// object, the field only points at it. The copies made later belong to the TFABitmap and so go
// away together with the module.
TFABitmap* TIconsModule::FA(const QString& ResourceName) {
    auto fa = std::make_shared<TFABitmap>(ResourceName);
    FObjectList.push_back(fa);
    return fa.get();
}

// Fills the icon fields in table order, loading every master image right away, so the cost is paid
// when the module is created and not at first use. A new icon needs a field in the class and a row
// in the table; a field without a row is not touched here.
TIconsModule::TIconsModule() {
    for (const icons_module::TIconRow& r : icons_module::Rows) {
        // In this branch r.Plain is the row's member pointer, whereas the Plain being called is
        // the loading method; the same goes for FA below.
        if (r.Plain)
            this->*r.Plain = Plain(icons_module::ResourceOf(r));
        else
            this->*r.FA = FA(icons_module::ResourceOf(r));
    }
    // The arrow is drawn from a path and has no resource, so it is built by hand outside the
    // table. The path runs from x 100.43 back to 18.33 for the shaft, which spans y 39.25 to
    // 120.75, and then out to the tip at about 190, 80, so the arrow points right.
    auto arrow = std::make_shared<TSVGIcon>();
    arrow->SetSVG(
        QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"200\">"
                       "<path d=\"m100.43 160.3v-39.55h-82.096v-81.497h82.096v-39.55l89.587 80.299z\" "
                       "stroke=\"#000000\" stroke-width=\"5\"/></svg>"));
    // Kept in the same list as the images, as SVGArrow is only a borrowed pointer too.
    FObjectList.push_back(arrow);
    SVGArrow = arrow.get();
}

// Lists the table's icons in row order, one entry per row, with either the plain image or the FA
// object set and the other null. SVGArrow is not among them because it has no row. The entries
// borrow their pointers from the module and must not be used after it is gone.
std::vector<TIconsModule::TEntry> TIconsModule::Entries() const {
    std::vector<TEntry> out;
    out.reserve(std::size(icons_module::Rows));
    for (const icons_module::TIconRow& r : icons_module::Rows)
        out.push_back({r.Name, r.Plain ? this->*r.Plain : nullptr, r.FA ? this->*r.FA : nullptr});
    return out;
}

// Fetches the icon module from the controls host, and gives null when there is no host, so callers
// that can run that early have to check. The result does not own the module: it stays valid only
// while something else keeps the module alive.
TIconsModule* IconsModule() {
    IControlsHost* host = ControlsHost();
    // The cast is unchecked, so whatever is registered under cmIcons has to be a TIconsModule.
    return host ? static_cast<TIconsModule*>(host->Module(TCoreModuleKind::cmIcons).get()) : nullptr;
}
