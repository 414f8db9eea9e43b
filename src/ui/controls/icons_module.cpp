#include "ui/controls/icons_module.h"

#include "app/core.h"
#include "ui/controls/color_utils.h"
#include "ui/controls/resources_graph.h"

QImage* TFABitmapList::Add(uint32_t Color, std::unique_ptr<QImage> Bitmap) {
    FItems.push_back(std::make_unique<TFABitmapRecord>(Color, std::move(Bitmap)));
    return FItems.back()->Bitmap();
}

QImage* TFABitmapList::GetBitmap(uint32_t Color) const {
    for (const auto& r : FItems)
        if (r->Color() == Color) return r->Bitmap();
    return nullptr;
}

TFABitmap::TFABitmap(const QString& ResourceName) : FBitmap(LoadBitmap(ResourceName)) {}

const QImage* TFABitmap::GetBitmap(uint32_t Color) {
    if (QImage* b = FFABitmapList.GetBitmap(Color)) return b;
    auto copy = std::make_unique<QImage>(FBitmap);
    ColorizeBitmap(*copy, Color);
    return FFABitmapList.Add(Color, std::move(copy));
}

const QImage* TIconsModule::Plain(const char* ResourceName) {
    auto img = std::make_shared<QImage>(LoadBitmap(QString::fromLatin1(ResourceName)));
    FObjectList.push_back(img);
    return img.get();
}

TFABitmap* TIconsModule::FA(const char* ResourceName) {
    auto fa = std::make_shared<TFABitmap>(QString::fromLatin1(ResourceName));
    FObjectList.push_back(fa);
    return fa.get();
}

TIconsModule::TIconsModule() {
    Back = Plain("Back_PNG");
    Forward = Plain("Forward_PNG");
    Info = Plain("Info_PNG");
    Zoom = Plain("Zoom_PNG");
    ZoomIn = Plain("ZoomIn_PNG");
    ZoomOut = Plain("ZoomOut_PNG");
    ZoomAuto = Plain("ZoomAuto_PNG");
    Add = Plain("Add_PNG");
    Delete = Plain("Delete_PNG");
    NewFile = Plain("NewFile_PNG");
    OpenFile = Plain("OpenFile_PNG");
    NewOpenFile = Plain("NewOpenFile_PNG");
    Save = Plain("Save_PNG");
    SaveAs = Plain("SaveAs_PNG");
    Print = Plain("Print_PNG");
    Letter = Plain("Letter_PNG");
    Question = Plain("Question_PNG");
    Warning = Plain("Warning_PNG");
    Error = Plain("Error_PNG");
    Undo = Plain("Undo_PNG");
    Redo = Plain("Redo_PNG");
    Exit = Plain("Exit_PNG");
    Formul = Plain("Formul_PNG");
    Checked = Plain("Checked_PNG");
    Download = Plain("Download_PNG");
    Settings = Plain("Settings_PNG");
    No = Plain("No_PNG");
    ResizeLine = Plain("ResizeLine_PNG");
    Resize1Page = Plain("Resize1Page_PNG");
    Resize2Page = Plain("Resize2Page_PNG");
    Resize3Page = Plain("Resize3Page_PNG");
    Resize4Page = Plain("Resize4Page_PNG");
    Resize5Page = Plain("Resize5Page_PNG");
    Resize6Page = Plain("Resize6Page_PNG");
    PaperList = Plain("PaperList_PNG");
    FormulPages = Plain("FormulPages_PNG");
    MenuOpenFile = Plain("MenuOpenFile_PNG");
    SearchDefault = Plain("SearchDefault_PNG");
    SearchActive = Plain("SearchActive_PNG");
    SearchClear = Plain("SearchClear_PNG");
    GreenArrowRight = Plain("GreenArrowRight_PNG");
    ListDownGreen = Plain("ListDownGreen_PNG");
    ListUpGreen = Plain("ListUpGreen_PNG");
    Clipboard = Plain("Clipboard_PNG");
    PodsumowanieRefresh = Plain("PodsumowanieRefresh_PNG");
    Link = Plain("Link_PNG");
    Calendar = Plain("Calendar_PNG");
    Lock = Plain("Lock_PNG");
    Notes = Plain("Notes_PNG");
    Sum = Plain("Sum_PNG");
    ExpanderLeft = Plain("ExpanderLeft_PNG");
    ExpanderLeftMouseOver = Plain("ExpanderLeftMouseOver_PNG");
    ExpanderRight = Plain("ExpanderRight_PNG");
    ExpanderRightMouseOver = Plain("ExpanderRightMouseOver_PNG");
    LeftRightArrows = Plain("LeftRightArrows_PNG");
    UpDownArrows = Plain("UpDownArrows_PNG");
    MaximizeArrows = Plain("MaximizeArrows_PNG");
    MinimizeArrows = Plain("MinimizeArrows_PNG");
    Exclamation16 = Plain("FaExclamation16_PNG"); // the FA icon's picture as a plain bitmap
    MenuChecked = Plain("MenuChecked_PNG");
    MenuDownload = Plain("MenuDownload_PNG");
    MenuExit = Plain("MenuExit_PNG");
    MenuImport = Plain("MenuImport_PNG");
    MenuInfo = Plain("MenuInfo_PNG");
    MenuLetter = Plain("MenuLetter_PNG");
    MenuNewFile = Plain("MenuNewFile_PNG");
    MenuPrint = Plain("MenuPrint_PNG");
    MenuRedo = Plain("MenuRedo_PNG");
    MenuSave = Plain("MenuSave_PNG");
    MenuSaveAs = Plain("MenuSaveAs_PNG");
    MenuSettings = Plain("MenuSettings_PNG");
    MenuUndo = Plain("MenuUndo_PNG");
    MenuZoom = Plain("MenuZoom_PNG");
    MenuZoomAuto = Plain("MenuZoomAuto_PNG");
    MenuZoomIn = Plain("MenuZoomIn_PNG");
    MenuZoomOut = Plain("MenuZoomOut_PNG");
    ListDown = Plain("ListDown_PNG");
    ListUp = Plain("ListUp_PNG");
    ListRight = Plain("ListRight_PNG");
    Expand = Plain("Expand_PNG");
    Expand2 = Plain("Expand2_PNG");
    ListDownWhite = Plain("ListDownWhite_PNG");
    PDF_File = Plain("PDF_File_PNG");
    PodsumowanieEye = Plain("PodsumowanieEye_PNG");
    PITR = Plain("pitR_x32_PNG");
    PIT8C = Plain("pit8c_x32_PNG");
    PIT11 = Plain("pit11_x32_PNG");
    PIT11A40A = Plain("pit11a40a_x32_PNG");
    PrintOrientationVertical = Plain("PrintOrientationVertical_PNG");
    PrintOrientationHorizontal = Plain("PrintOrientationHorizontal_PNG");
    LongGreenDrawArrow = Plain("LongGreenDrawArrow_PNG");
    Przewodnik = Plain("przedownik1_PNG");
    LeftAndRight = Plain("LeftAndRight_PNG");
    FaFile = FA("FaFile_PNG");
    FaChecked = FA("FaChecked_PNG");
    FaPlus = FA("FaPlus_PNG");
    FaMinus = FA("FaMinus_PNG");
    FaInfo = FA("FaInfo_PNG");
    FaDelete = FA("FaDelete_PNG");
    FaSave = FA("FaSave_PNG");
    FaSave2 = FA("FaSave2_PNG");
    FaFolder = FA("FaFolder_PNG");
    FaAddCircle = FA("FaAddCircle_PNG");
    FaColorPalette = FA("FaColorPalette_PNG");
    FaRozliczenieIndywidualne = FA("FaRozliczenieIndywidualne_PNG");
    FaRozliczenieRazem = FA("FaRozliczenieRazem_PNG");
    FaClean = FA("FaClean_PNG");
    FaPrinter = FA("FaPrinter_PNG");
    FaLetter = FA("FaLetter_PNG");
    FaSum = FA("FaSum_PNG");
    FaZoomIn = FA("FaZoomIn_PNG");
    FaZoomOut = FA("FaZoomOut_PNG");
    FaLock = FA("FaLock_PNG");
    FaNotepad = FA("FaNotepad_PNG");
    FaMagnifier = FA("FaMagnifier_PNG");
    FaMagnifierEye = FA("FaMagnifierEye_PNG");
    FaMagnifierPlus = FA("FaMagnifierPlus_PNG");
    FaMagnifierMinus = FA("FaMagnifierMinus_PNG");
    FaMagnifierCheck = FA("FaMagnifierCheck_PNG");
    FaSquarePlus = FA("FaSquarePlus_PNG");
    FaChangeArrows = FA("FaChangeArrows_PNG");
    FaNextPage = FA("FaNextPage_PNG");
    FaPreviousPage = FA("FaPreviousPage_PNG");
    FaNext = FA("FaNext_PNG");
    FaPrevious = FA("FaPrevious_PNG");
    FaDownload = FA("FaDownload_PNG");
    FaCalendar = FA("FaCalendar_PNG");
    FaDice = FA("FaDice_PNG");
    FaEditRozliczenie = FA("FaEditRozliczenie_PNG");
    FaUndo = FA("FaUndo_PNG");
    FaRedo = FA("FaRedo_PNG");
    FaRedoRotate = FA("FaRedoRotate_PNG");
    FaSettings = FA("FaSettings_PNG");
    FaExit = FA("FaExit_PNG");
    FaWindow = FA("FaWindow_PNG");
    FaCancel = FA("FaCancel_PNG");
    FaTimer = FA("FaTimer_PNG");
    FaTrash = FA("FaTrash_PNG");
    FaTools = FA("FaTools_PNG");
    FaEye = FA("FaEye_PNG");
    FaEyeDisabled = FA("FaEyeDisabled_PNG");
    FaFilter = FA("FaFilter_PNG");
    FaMenu = FA("FaMenu_PNG");
    FaPDF = FA("FaPDF_PNG");
    FaExclamation16 = FA("FaExclamation16_PNG");
    FaOpenFile = FA("FaOpenFile_PNG");
    FaDataBase = FA("FaDataBase_PNG");
    FaMagnifier24 = FA("FaMagnifier24_PNG");
    FaMagnifierEye24 = FA("FaMagnifierEye24_PNG");
    FaMagnifierPlus24 = FA("FaMagnifierPlus24_PNG");
    FaMagnifierMinus24 = FA("FaMagnifierMinus24_PNG");
    FaMagnifierCheck24 = FA("FaMagnifierCheck24_PNG");
    FaCalendar32 = FA("FaCalendar32_PNG");
    FaInfo32 = FA("FaInfo32_PNG");
    FaUsers32 = FA("FaUsers32_PNG");
    FaQuestion32 = FA("FaQuestion32_PNG");
    FaWarning32 = FA("FaWarning32_PNG");
    FaWarning322 = FA("FaWarning322_PNG");
    FaFolder32 = FA("FaFolder32_PNG");
    FaFile32 = FA("FaFile32_PNG");
    FaDropDown32 = FA("FaDropDown32_PNG");
    FaTextFile32 = FA("FaTextFile32_PNG");
    FaSave32 = FA("FaSave32_PNG");
    FaSave232 = FA("FaSave232_PNG");
    FaChecked32 = FA("FaChecked32_PNG");
    FaHourglass32 = FA("FaHourglass32_PNG");
    FaPrinter32 = FA("FaPrinter32_PNG");
    FaLetter32 = FA("FaLetter32_PNG");
    FaChecklist32 = FA("FaChecklist32_PNG");
    FaMagnifier32 = FA("FaMagnifier32_PNG");
    FaOneCircle32 = FA("FaOneCircle32_PNG");
    FaTwoCircle32 = FA("FaTwoCircle32_PNG");
    FaThreeCircle32 = FA("FaThreeCircle32_PNG");
    FaImportFile32 = FA("FaImportFile32_PNG");
    FaCancel32 = FA("FaCancel32_PNG");
    FaNext32 = FA("FaNext32_PNG");
    FaPrevious32 = FA("FaPrevious32_PNG");
    FaTrash32 = FA("FaTrash32_PNG");
    FaPDF32 = FA("FaPDF32_PNG");
    FaDropDown = FA("FaDropDown_PNG");
    FaDropUp = FA("FaDropUp_PNG");
    FaDocuments = FA("FaDocuments_PNG");
    FaCopy = FA("FaCopy_PNG");
    FaCopy32 = FA("FaCopy32_PNG");
    FaTwoPages = FA("FaTwoPages_PNG");
    FaLongArrow = FA("FaLongArrow_PNG");
    old_ryco_img_new_document = Plain("old_ryco_img_new_document_png");
    old_ryco_img_add_document = Plain("old_ryco_img_add_document_png");
    old_ryco_img_document = Plain("old_ryco_img_document_png");
    old_ryco_img_epsilon1 = Plain("old_ryco_img_epsilon1_png");
    old_ryco_img_epsilon2 = Plain("old_ryco_img_epsilon2_png");
    old_ryco_img_layout1 = Plain("old_ryco_img_layout1_png");
    old_ryco_img_layout2 = Plain("old_ryco_img_layout2_png");
    old_ryco_img_locked = Plain("old_ryco_img_locked_png");
    old_ryco_img_mail1 = Plain("old_ryco_img_mail1_png");
    old_ryco_img_mail2 = Plain("old_ryco_img_mail2_png");
    old_ryco_img_page_next = Plain("old_ryco_img_page_next_png");
    old_ryco_img_page_prev = Plain("old_ryco_img_page_prev_png");
    old_ryco_img_pen1 = Plain("old_ryco_img_pen1_png");
    old_ryco_img_pen2 = Plain("old_ryco_img_pen2_png");
    old_ryco_img_print = Plain("old_ryco_img_print_png");
    old_ryco_img_question1 = Plain("old_ryco_img_question1_png");
    old_ryco_img_question2 = Plain("old_ryco_img_question2_png");
    old_ryco_img_resize = Plain("old_ryco_img_resize_png");
    old_ryco_img_save = Plain("old_ryco_img_save_png");
    old_ryco_img_tooltip = Plain("old_ryco_img_tooltip_png");
    old_ryco_img_unlocked = Plain("old_ryco_img_unlocked_png");
    old_ryco_img_zoom_in = Plain("old_ryco_img_zoom_in_png");
    old_ryco_img_zoom_out = Plain("old_ryco_img_zoom_out_png");
    old_ryco_img_czy_wiesz_ze = Plain("old_ryco_img_czy_wiesz_ze_png");
    auto arrow = std::make_shared<TSVGIcon>();
    arrow->SetSVG(
        QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"200\">"
                       "<path d=\"m100.43 160.3v-39.55h-82.096v-81.497h82.096v-39.55l89.587 80.299z\" "
                       "stroke=\"#000000\" stroke-width=\"5\"/></svg>"));
    FObjectList.push_back(arrow);
    SVGArrow = arrow.get();
}

std::vector<TIconsModule::TEntry> TIconsModule::Entries() const {
    return {
        {"Back", Back, nullptr},
        {"Forward", Forward, nullptr},
        {"Info", Info, nullptr},
        {"Zoom", Zoom, nullptr},
        {"ZoomIn", ZoomIn, nullptr},
        {"ZoomOut", ZoomOut, nullptr},
        {"ZoomAuto", ZoomAuto, nullptr},
        {"Add", Add, nullptr},
        {"Delete", Delete, nullptr},
        {"NewFile", NewFile, nullptr},
        {"OpenFile", OpenFile, nullptr},
        {"NewOpenFile", NewOpenFile, nullptr},
        {"Save", Save, nullptr},
        {"SaveAs", SaveAs, nullptr},
        {"Print", Print, nullptr},
        {"Letter", Letter, nullptr},
        {"Question", Question, nullptr},
        {"Warning", Warning, nullptr},
        {"Error", Error, nullptr},
        {"Undo", Undo, nullptr},
        {"Redo", Redo, nullptr},
        {"Exit", Exit, nullptr},
        {"Formul", Formul, nullptr},
        {"Checked", Checked, nullptr},
        {"Download", Download, nullptr},
        {"Settings", Settings, nullptr},
        {"No", No, nullptr},
        {"ResizeLine", ResizeLine, nullptr},
        {"Resize1Page", Resize1Page, nullptr},
        {"Resize2Page", Resize2Page, nullptr},
        {"Resize3Page", Resize3Page, nullptr},
        {"Resize4Page", Resize4Page, nullptr},
        {"Resize5Page", Resize5Page, nullptr},
        {"Resize6Page", Resize6Page, nullptr},
        {"PaperList", PaperList, nullptr},
        {"FormulPages", FormulPages, nullptr},
        {"MenuOpenFile", MenuOpenFile, nullptr},
        {"SearchDefault", SearchDefault, nullptr},
        {"SearchActive", SearchActive, nullptr},
        {"SearchClear", SearchClear, nullptr},
        {"GreenArrowRight", GreenArrowRight, nullptr},
        {"ListDownGreen", ListDownGreen, nullptr},
        {"ListUpGreen", ListUpGreen, nullptr},
        {"Clipboard", Clipboard, nullptr},
        {"PodsumowanieRefresh", PodsumowanieRefresh, nullptr},
        {"Link", Link, nullptr},
        {"Calendar", Calendar, nullptr},
        {"Lock", Lock, nullptr},
        {"Notes", Notes, nullptr},
        {"Sum", Sum, nullptr},
        {"ExpanderLeft", ExpanderLeft, nullptr},
        {"ExpanderLeftMouseOver", ExpanderLeftMouseOver, nullptr},
        {"ExpanderRight", ExpanderRight, nullptr},
        {"ExpanderRightMouseOver", ExpanderRightMouseOver, nullptr},
        {"LeftRightArrows", LeftRightArrows, nullptr},
        {"UpDownArrows", UpDownArrows, nullptr},
        {"MaximizeArrows", MaximizeArrows, nullptr},
        {"MinimizeArrows", MinimizeArrows, nullptr},
        {"Exclamation16", Exclamation16, nullptr},
        {"MenuChecked", MenuChecked, nullptr},
        {"MenuDownload", MenuDownload, nullptr},
        {"MenuExit", MenuExit, nullptr},
        {"MenuImport", MenuImport, nullptr},
        {"MenuInfo", MenuInfo, nullptr},
        {"MenuLetter", MenuLetter, nullptr},
        {"MenuNewFile", MenuNewFile, nullptr},
        {"MenuPrint", MenuPrint, nullptr},
        {"MenuRedo", MenuRedo, nullptr},
        {"MenuSave", MenuSave, nullptr},
        {"MenuSaveAs", MenuSaveAs, nullptr},
        {"MenuSettings", MenuSettings, nullptr},
        {"MenuUndo", MenuUndo, nullptr},
        {"MenuZoom", MenuZoom, nullptr},
        {"MenuZoomAuto", MenuZoomAuto, nullptr},
        {"MenuZoomIn", MenuZoomIn, nullptr},
        {"MenuZoomOut", MenuZoomOut, nullptr},
        {"old_ryco_img_new_document", old_ryco_img_new_document, nullptr},
        {"old_ryco_img_add_document", old_ryco_img_add_document, nullptr},
        {"old_ryco_img_document", old_ryco_img_document, nullptr},
        {"old_ryco_img_epsilon1", old_ryco_img_epsilon1, nullptr},
        {"old_ryco_img_epsilon2", old_ryco_img_epsilon2, nullptr},
        {"old_ryco_img_layout1", old_ryco_img_layout1, nullptr},
        {"old_ryco_img_layout2", old_ryco_img_layout2, nullptr},
        {"old_ryco_img_locked", old_ryco_img_locked, nullptr},
        {"old_ryco_img_mail1", old_ryco_img_mail1, nullptr},
        {"old_ryco_img_mail2", old_ryco_img_mail2, nullptr},
        {"old_ryco_img_page_next", old_ryco_img_page_next, nullptr},
        {"old_ryco_img_page_prev", old_ryco_img_page_prev, nullptr},
        {"old_ryco_img_pen1", old_ryco_img_pen1, nullptr},
        {"old_ryco_img_pen2", old_ryco_img_pen2, nullptr},
        {"old_ryco_img_print", old_ryco_img_print, nullptr},
        {"old_ryco_img_question1", old_ryco_img_question1, nullptr},
        {"old_ryco_img_question2", old_ryco_img_question2, nullptr},
        {"old_ryco_img_resize", old_ryco_img_resize, nullptr},
        {"old_ryco_img_save", old_ryco_img_save, nullptr},
        {"old_ryco_img_tooltip", old_ryco_img_tooltip, nullptr},
        {"old_ryco_img_unlocked", old_ryco_img_unlocked, nullptr},
        {"old_ryco_img_zoom_in", old_ryco_img_zoom_in, nullptr},
        {"old_ryco_img_zoom_out", old_ryco_img_zoom_out, nullptr},
        {"ListDown", ListDown, nullptr},
        {"ListUp", ListUp, nullptr},
        {"ListRight", ListRight, nullptr},
        {"Expand", Expand, nullptr},
        {"Expand2", Expand2, nullptr},
        {"ListDownWhite", ListDownWhite, nullptr},
        {"old_ryco_img_czy_wiesz_ze", old_ryco_img_czy_wiesz_ze, nullptr},
        {"PDF_File", PDF_File, nullptr},
        {"PodsumowanieEye", PodsumowanieEye, nullptr},
        {"PITR", PITR, nullptr},
        {"PIT8C", PIT8C, nullptr},
        {"PIT11", PIT11, nullptr},
        {"PIT11A40A", PIT11A40A, nullptr},
        {"PrintOrientationVertical", PrintOrientationVertical, nullptr},
        {"PrintOrientationHorizontal", PrintOrientationHorizontal, nullptr},
        {"LongGreenDrawArrow", LongGreenDrawArrow, nullptr},
        {"Przewodnik", Przewodnik, nullptr},
        {"LeftAndRight", LeftAndRight, nullptr},
        {"FaFile", nullptr, FaFile},
        {"FaChecked", nullptr, FaChecked},
        {"FaPlus", nullptr, FaPlus},
        {"FaMinus", nullptr, FaMinus},
        {"FaInfo", nullptr, FaInfo},
        {"FaDelete", nullptr, FaDelete},
        {"FaSave", nullptr, FaSave},
        {"FaSave2", nullptr, FaSave2},
        {"FaFolder", nullptr, FaFolder},
        {"FaAddCircle", nullptr, FaAddCircle},
        {"FaColorPalette", nullptr, FaColorPalette},
        {"FaRozliczenieIndywidualne", nullptr, FaRozliczenieIndywidualne},
        {"FaRozliczenieRazem", nullptr, FaRozliczenieRazem},
        {"FaClean", nullptr, FaClean},
        {"FaPrinter", nullptr, FaPrinter},
        {"FaLetter", nullptr, FaLetter},
        {"FaSum", nullptr, FaSum},
        {"FaZoomIn", nullptr, FaZoomIn},
        {"FaZoomOut", nullptr, FaZoomOut},
        {"FaLock", nullptr, FaLock},
        {"FaNotepad", nullptr, FaNotepad},
        {"FaMagnifier", nullptr, FaMagnifier},
        {"FaMagnifierEye", nullptr, FaMagnifierEye},
        {"FaMagnifierPlus", nullptr, FaMagnifierPlus},
        {"FaMagnifierMinus", nullptr, FaMagnifierMinus},
        {"FaMagnifierCheck", nullptr, FaMagnifierCheck},
        {"FaSquarePlus", nullptr, FaSquarePlus},
        {"FaChangeArrows", nullptr, FaChangeArrows},
        {"FaNextPage", nullptr, FaNextPage},
        {"FaPreviousPage", nullptr, FaPreviousPage},
        {"FaNext", nullptr, FaNext},
        {"FaPrevious", nullptr, FaPrevious},
        {"FaDownload", nullptr, FaDownload},
        {"FaCalendar", nullptr, FaCalendar},
        {"FaDice", nullptr, FaDice},
        {"FaEditRozliczenie", nullptr, FaEditRozliczenie},
        {"FaUndo", nullptr, FaUndo},
        {"FaRedo", nullptr, FaRedo},
        {"FaRedoRotate", nullptr, FaRedoRotate},
        {"FaSettings", nullptr, FaSettings},
        {"FaExit", nullptr, FaExit},
        {"FaWindow", nullptr, FaWindow},
        {"FaCancel", nullptr, FaCancel},
        {"FaTimer", nullptr, FaTimer},
        {"FaTrash", nullptr, FaTrash},
        {"FaTools", nullptr, FaTools},
        {"FaEye", nullptr, FaEye},
        {"FaEyeDisabled", nullptr, FaEyeDisabled},
        {"FaFilter", nullptr, FaFilter},
        {"FaMenu", nullptr, FaMenu},
        {"FaPDF", nullptr, FaPDF},
        {"FaExclamation16", nullptr, FaExclamation16},
        {"FaOpenFile", nullptr, FaOpenFile},
        {"FaDataBase", nullptr, FaDataBase},
        {"FaMagnifier24", nullptr, FaMagnifier24},
        {"FaMagnifierEye24", nullptr, FaMagnifierEye24},
        {"FaMagnifierPlus24", nullptr, FaMagnifierPlus24},
        {"FaMagnifierMinus24", nullptr, FaMagnifierMinus24},
        {"FaMagnifierCheck24", nullptr, FaMagnifierCheck24},
        {"FaCalendar32", nullptr, FaCalendar32},
        {"FaInfo32", nullptr, FaInfo32},
        {"FaUsers32", nullptr, FaUsers32},
        {"FaQuestion32", nullptr, FaQuestion32},
        {"FaWarning32", nullptr, FaWarning32},
        {"FaWarning322", nullptr, FaWarning322},
        {"FaFolder32", nullptr, FaFolder32},
        {"FaFile32", nullptr, FaFile32},
        {"FaDropDown32", nullptr, FaDropDown32},
        {"FaTextFile32", nullptr, FaTextFile32},
        {"FaSave32", nullptr, FaSave32},
        {"FaSave232", nullptr, FaSave232},
        {"FaChecked32", nullptr, FaChecked32},
        {"FaHourglass32", nullptr, FaHourglass32},
        {"FaPrinter32", nullptr, FaPrinter32},
        {"FaLetter32", nullptr, FaLetter32},
        {"FaChecklist32", nullptr, FaChecklist32},
        {"FaMagnifier32", nullptr, FaMagnifier32},
        {"FaOneCircle32", nullptr, FaOneCircle32},
        {"FaTwoCircle32", nullptr, FaTwoCircle32},
        {"FaThreeCircle32", nullptr, FaThreeCircle32},
        {"FaImportFile32", nullptr, FaImportFile32},
        {"FaCancel32", nullptr, FaCancel32},
        {"FaNext32", nullptr, FaNext32},
        {"FaPrevious32", nullptr, FaPrevious32},
        {"FaTrash32", nullptr, FaTrash32},
        {"FaPDF32", nullptr, FaPDF32},
        {"FaDropDown", nullptr, FaDropDown},
        {"FaDropUp", nullptr, FaDropUp},
        {"FaDocuments", nullptr, FaDocuments},
        {"FaCopy", nullptr, FaCopy},
        {"FaCopy32", nullptr, FaCopy32},
        {"FaTwoPages", nullptr, FaTwoPages},
        {"FaLongArrow", nullptr, FaLongArrow},
    };
}

TIconsModule* IconsModule(const TCore* Core) {
    return Core ? static_cast<TIconsModule*>(Core->Module(TCoreModuleKind::cmIcons).get()) : nullptr;
}
