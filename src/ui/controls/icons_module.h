/*
 * Keeps pictures in memory and hands out borrowed pointers to them. A plain icon is one fixed
 * QImage, while an FA icon pairs a mask with a list of copies, one for each colour asked for so
 * far. The module owns the loaded objects in a single list, and its public fields are bare
 * pointers for quick access by name. A caller therefore never deletes what it gets here, and a
 * pointer is good only as long as the object that owns the picture.
 */
#pragma once
// Every icon of the screens, loaded once and kept for the life of the process; controls copy the picture
// they need. FA icons are masks handed out in any colour, each colour made once.

#include "ui/controls/svg_icon.h"

#include <QImage>
#include <QString>

#include <memory>
#include <vector>

// Ties one colour to the picture made in it. The unique_ptr member makes a record impossible to
// copy, so a picture cannot end up with two owners.
class TFABitmapRecord {
public:
    // Takes the picture over: after the call the caller's unique_ptr is empty, and the image is
    // reached through Bitmap().
    TFABitmapRecord(uint32_t Color, std::unique_ptr<QImage> Bitmap)
        : FColor(Color), FBitmap(std::move(Bitmap)) {}
    uint32_t Color() const { return FColor; }
    // A borrowed pointer. The record still owns the image and frees it when the record is
    // destroyed.
    QImage* Bitmap() const { return FBitmap.get(); }

private:
    // All 32 bits count, so 0xFF102030 and 0x80102030 are two colours with a picture each.
    uint32_t FColor;
    std::unique_ptr<QImage> FBitmap;
};

// The cache behind one FA icon. Records and images both sit on the heap, so when the vector grows
// and moves its elements, the QImage pointers given out earlier stay valid.
class TFABitmapList {
public:
    // Ownership passes in with the unique_ptr and a plain pointer comes back, so the caller can go
    // on using the picture without keeping it alive itself.
    QImage* Add(uint32_t Color, std::unique_ptr<QImage> Bitmap);
    // Being const, this can only look through the list. Making a picture for a new colour has to
    // go through Add.
    QImage* GetBitmap(uint32_t Color) const;
    // Destroys the records together with their images, so a pointer got from Add or GetBitmap
    // before this call must not be used after it.
    void Clear() { FItems.clear(); }
    int Count() const { return int(FItems.size()); }

private:
    std::vector<std::unique_ptr<TFABitmapRecord>> FItems;
};

// Joins a mask with the cache of its coloured copies. The mask is held by value and the copies
// through the list, so all of them go when this object goes.
class TFABitmap {
public:
    // Raises the resource layer's error when the picture is missing.
    explicit TFABitmap(const QString& ResourceName);
    // The mask itself, not a coloured copy. The reference points into this object and must not
    // outlive it.
    const QImage& Bitmap() const { return FBitmap; }
    // The copy of exactly that colour (alpha included), made on first request; owned here.
    const QImage* GetBitmap(uint32_t Color);
    // Counts coloured copies and leaves the mask out. Asking for 0xFF000000 twice and 0x80000000
    // once gives 2, because a repeated colour reuses its copy and a different alpha is another
    // colour.
    int CopyCount() const { return FFABitmapList.Count(); }

private:
    TFABitmapList FFABitmapList;
    QImage FBitmap;
};

// The fields below own nothing: the objects live in FObjectList, and the fields are only named
// ways to reach them. Adding an icon means adding a field here and loading it, otherwise the field
// stays null.
class TIconsModule {
public:
    TIconsModule();
    // With both copy operations deleted there is no implicit move either, so a module stays at the
    // address where it was made and pointers to it do not go stale through a move.
    TIconsModule(const TIconsModule&) = delete;
    TIconsModule& operator=(const TIconsModule&) = delete;
    // Counts the owned objects, not the fields, so a field that was never loaded adds nothing.
    int ObjectCount() const { return int(FObjectList.size()); }
    // Every plain and FA icon with its field name, in the order of loading (the icon sheet, tests).
    struct TEntry {
        // A bare character pointer that the entry does not own, like the two pointers after it.
        const char* Name;
        const QImage* Plain;
        TFABitmap* FA;
    };
    // The vector is a fresh one for the caller, but its entries still point at the module's own
    // objects, so it may be kept only while the module lives.
    std::vector<TEntry> Entries() const;

    // Plain icons point to const images, as one picture is shared by everyone who shows it. Code
    // that needs a changed version has to work on its own copy. Each field starts as null.
    const QImage* Back = nullptr;
    const QImage* Forward = nullptr;
    const QImage* Info = nullptr;
    const QImage* Zoom = nullptr;
    const QImage* ZoomIn = nullptr;
    const QImage* ZoomOut = nullptr;
    const QImage* ZoomAuto = nullptr;
    const QImage* Add = nullptr;
    const QImage* Delete = nullptr;
    const QImage* NewFile = nullptr;
    const QImage* OpenFile = nullptr;
    const QImage* NewOpenFile = nullptr;
    const QImage* Save = nullptr;
    const QImage* SaveAs = nullptr;
    const QImage* Print = nullptr;
    const QImage* Letter = nullptr;
    const QImage* Question = nullptr;
    const QImage* Warning = nullptr;
    const QImage* Error = nullptr;
    const QImage* Undo = nullptr;
    const QImage* Redo = nullptr;
    const QImage* Exit = nullptr;
    const QImage* Formul = nullptr;
    const QImage* Checked = nullptr;
    const QImage* Download = nullptr;
    const QImage* Settings = nullptr;
    const QImage* No = nullptr;
    const QImage* ResizeLine = nullptr;
    const QImage* Resize1Page = nullptr;
    const QImage* Resize2Page = nullptr;
    const QImage* Resize3Page = nullptr;
    const QImage* Resize4Page = nullptr;
    const QImage* Resize5Page = nullptr;
    const QImage* Resize6Page = nullptr;
    const QImage* PaperList = nullptr;
    const QImage* FormulPages = nullptr;
    const QImage* MenuOpenFile = nullptr;
    const QImage* SearchDefault = nullptr;
    const QImage* SearchActive = nullptr;
    const QImage* SearchClear = nullptr;
    const QImage* GreenArrowRight = nullptr;
    const QImage* ListDownGreen = nullptr;
    const QImage* ListUpGreen = nullptr;
    const QImage* Clipboard = nullptr;
    const QImage* PodsumowanieRefresh = nullptr;
    const QImage* Link = nullptr;
    const QImage* Calendar = nullptr;
    const QImage* Lock = nullptr;
    const QImage* Notes = nullptr;
    const QImage* Sum = nullptr;
    const QImage* ExpanderLeft = nullptr;
    const QImage* ExpanderLeftMouseOver = nullptr;
    const QImage* ExpanderRight = nullptr;
    const QImage* ExpanderRightMouseOver = nullptr;
    const QImage* LeftRightArrows = nullptr;
    const QImage* UpDownArrows = nullptr;
    const QImage* MaximizeArrows = nullptr;
    const QImage* MinimizeArrows = nullptr;
    const QImage* Exclamation16 = nullptr;
    const QImage* MenuChecked = nullptr;
    const QImage* MenuDownload = nullptr;
    const QImage* MenuExit = nullptr;
    const QImage* MenuImport = nullptr;
    const QImage* MenuInfo = nullptr;
    const QImage* MenuLetter = nullptr;
    const QImage* MenuNewFile = nullptr;
    const QImage* MenuPrint = nullptr;
    const QImage* MenuRedo = nullptr;
    const QImage* MenuSave = nullptr;
    const QImage* MenuSaveAs = nullptr;
    const QImage* MenuSettings = nullptr;
    const QImage* MenuUndo = nullptr;
    const QImage* MenuZoom = nullptr;
    const QImage* MenuZoomAuto = nullptr;
    const QImage* MenuZoomIn = nullptr;
    const QImage* MenuZoomOut = nullptr;
    const QImage* old_ryco_img_new_document = nullptr;
    const QImage* old_ryco_img_add_document = nullptr;
    const QImage* old_ryco_img_document = nullptr;
    const QImage* old_ryco_img_epsilon1 = nullptr;
    const QImage* old_ryco_img_epsilon2 = nullptr;
    const QImage* old_ryco_img_layout1 = nullptr;
    const QImage* old_ryco_img_layout2 = nullptr;
    const QImage* old_ryco_img_locked = nullptr;
    const QImage* old_ryco_img_mail1 = nullptr;
    const QImage* old_ryco_img_mail2 = nullptr;
    const QImage* old_ryco_img_page_next = nullptr;
    const QImage* old_ryco_img_page_prev = nullptr;
    const QImage* old_ryco_img_pen1 = nullptr;
    const QImage* old_ryco_img_pen2 = nullptr;
    const QImage* old_ryco_img_print = nullptr;
    const QImage* old_ryco_img_question1 = nullptr;
    const QImage* old_ryco_img_question2 = nullptr;
    const QImage* old_ryco_img_resize = nullptr;
    const QImage* old_ryco_img_save = nullptr;
    const QImage* old_ryco_img_tooltip = nullptr;
    const QImage* old_ryco_img_unlocked = nullptr;
    const QImage* old_ryco_img_zoom_in = nullptr;
    const QImage* old_ryco_img_zoom_out = nullptr;
    const QImage* ListDown = nullptr;
    const QImage* ListUp = nullptr;
    const QImage* ListRight = nullptr;
    const QImage* Expand = nullptr;
    const QImage* Expand2 = nullptr;
    const QImage* ListDownWhite = nullptr;
    const QImage* old_ryco_img_czy_wiesz_ze = nullptr;
    const QImage* PDF_File = nullptr;
    const QImage* PodsumowanieEye = nullptr;
    const QImage* PITR = nullptr;
    const QImage* PIT8C = nullptr;
    const QImage* PIT11 = nullptr;
    const QImage* PIT11A40A = nullptr;
    const QImage* PrintOrientationVertical = nullptr;
    const QImage* PrintOrientationHorizontal = nullptr;
    const QImage* LongGreenDrawArrow = nullptr;
    const QImage* Przewodnik = nullptr;
    const QImage* LeftAndRight = nullptr;

    // FA icons are not const, unlike the plain ones, because asking for a new colour adds a copy
    // to the icon's cache.
    TFABitmap* FaFile = nullptr;
    TFABitmap* FaChecked = nullptr;
    TFABitmap* FaPlus = nullptr;
    TFABitmap* FaMinus = nullptr;
    TFABitmap* FaInfo = nullptr;
    TFABitmap* FaDelete = nullptr;
    TFABitmap* FaSave = nullptr;
    TFABitmap* FaSave2 = nullptr;
    TFABitmap* FaFolder = nullptr;
    TFABitmap* FaAddCircle = nullptr;
    TFABitmap* FaColorPalette = nullptr;
    TFABitmap* FaRozliczenieIndywidualne = nullptr;
    TFABitmap* FaRozliczenieRazem = nullptr;
    TFABitmap* FaClean = nullptr;
    TFABitmap* FaPrinter = nullptr;
    TFABitmap* FaLetter = nullptr;
    TFABitmap* FaSum = nullptr;
    TFABitmap* FaZoomIn = nullptr;
    TFABitmap* FaZoomOut = nullptr;
    TFABitmap* FaLock = nullptr;
    TFABitmap* FaNotepad = nullptr;
    TFABitmap* FaMagnifier = nullptr;
    TFABitmap* FaMagnifierEye = nullptr;
    TFABitmap* FaMagnifierPlus = nullptr;
    TFABitmap* FaMagnifierMinus = nullptr;
    TFABitmap* FaMagnifierCheck = nullptr;
    TFABitmap* FaSquarePlus = nullptr;
    TFABitmap* FaChangeArrows = nullptr;
    TFABitmap* FaNextPage = nullptr;
    TFABitmap* FaPreviousPage = nullptr;
    TFABitmap* FaNext = nullptr;
    TFABitmap* FaPrevious = nullptr;
    TFABitmap* FaDownload = nullptr;
    TFABitmap* FaCalendar = nullptr;
    TFABitmap* FaDice = nullptr;
    TFABitmap* FaEditRozliczenie = nullptr;
    TFABitmap* FaUndo = nullptr;
    TFABitmap* FaRedo = nullptr;
    TFABitmap* FaRedoRotate = nullptr;
    TFABitmap* FaSettings = nullptr;
    TFABitmap* FaExit = nullptr;
    TFABitmap* FaWindow = nullptr;
    TFABitmap* FaCancel = nullptr;
    TFABitmap* FaTimer = nullptr;
    TFABitmap* FaTrash = nullptr;
    TFABitmap* FaTools = nullptr;
    TFABitmap* FaEye = nullptr;
    TFABitmap* FaEyeDisabled = nullptr;
    TFABitmap* FaFilter = nullptr;
    TFABitmap* FaMenu = nullptr;
    TFABitmap* FaPDF = nullptr;
    TFABitmap* FaExclamation16 = nullptr;
    TFABitmap* FaOpenFile = nullptr;
    TFABitmap* FaDataBase = nullptr;
    TFABitmap* FaMagnifier24 = nullptr;
    TFABitmap* FaMagnifierEye24 = nullptr;
    TFABitmap* FaMagnifierPlus24 = nullptr;
    TFABitmap* FaMagnifierMinus24 = nullptr;
    TFABitmap* FaMagnifierCheck24 = nullptr;
    TFABitmap* FaCalendar32 = nullptr;
    TFABitmap* FaInfo32 = nullptr;
    TFABitmap* FaUsers32 = nullptr;
    TFABitmap* FaQuestion32 = nullptr;
    TFABitmap* FaWarning32 = nullptr;
    // The import report uses this one mask for two of its groups, in yellow for similar documents
    // and in red for failed ones.
    TFABitmap* FaWarning322 = nullptr;
    TFABitmap* FaFolder32 = nullptr;
    TFABitmap* FaFile32 = nullptr;
    TFABitmap* FaDropDown32 = nullptr;
    TFABitmap* FaTextFile32 = nullptr;
    TFABitmap* FaSave32 = nullptr;
    TFABitmap* FaSave232 = nullptr;
    TFABitmap* FaChecked32 = nullptr;
    TFABitmap* FaHourglass32 = nullptr;
    TFABitmap* FaPrinter32 = nullptr;
    TFABitmap* FaLetter32 = nullptr;
    TFABitmap* FaChecklist32 = nullptr;
    TFABitmap* FaMagnifier32 = nullptr;
    TFABitmap* FaOneCircle32 = nullptr;
    TFABitmap* FaTwoCircle32 = nullptr;
    TFABitmap* FaThreeCircle32 = nullptr;
    TFABitmap* FaImportFile32 = nullptr;
    TFABitmap* FaCancel32 = nullptr;
    TFABitmap* FaNext32 = nullptr;
    TFABitmap* FaPrevious32 = nullptr;
    TFABitmap* FaTrash32 = nullptr;
    TFABitmap* FaPDF32 = nullptr;
    TFABitmap* FaDropDown = nullptr;
    TFABitmap* FaDropUp = nullptr;
    TFABitmap* FaDocuments = nullptr;
    TFABitmap* FaCopy = nullptr;
    TFABitmap* FaCopy32 = nullptr;
    TFABitmap* FaTwoPages = nullptr;
    TFABitmap* FaLongArrow = nullptr;
    // Neither a plain image nor an FA mask. TEntry has no member for this type, so the arrow
    // cannot be handed out as such by Entries().
    TSVGIcon* SVGArrow = nullptr;

private:
    const QImage* Plain(const QString& ResourceName);
    TFABitmap* FA(const QString& ResourceName);
    // shared_ptr<void> lets objects of unrelated types share one vector. Each pointer remembers
    // how to destroy the type it was created from, so an object must be put in through a pointer
    // of its real type, not one already turned into void*.
    std::vector<std::shared_ptr<void>> FObjectList; // owned, in the order of loading
};

// The application object's icons module; none before the application object made it.
TIconsModule* IconsModule();
