#pragma once
// A window of the program: loaded on first use, shown modally or not, with the original's order of
// Load, Resize, Activate, Paint, QueryUnload and Unload. Forms are classes derived from Form with their
// controls as named members; the form's own events are the virtual Form_ methods.
#include <QPointer>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/colors_fonts.h"
#include "platform/ui/container.h"
#include "platform/ui/picture_canvas.h"

class QEventLoop;
class QMenuBar;

namespace ui {

class Control;
namespace detail {
class FormWindow;
class FormClient;
}  // namespace detail

enum ShowMode : int { vbModeless = 0, vbModal = 1 };
enum UnloadMode : int { vbFormControlMenu = 0, vbFormCode = 1, vbAppWindows = 2, vbAppTaskManager = 3 };
enum MousePointerShape : int { vbDefault = 0, vbArrow = 1, vbHourglass = 11 };
enum FormWindowState : int { vbNormal = 0, vbMinimized = 1, vbMaximized = 2 };

class Form : public Container {
public:
    explicit Form(std::string name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    QWidget* ClientWidget() const override;
    Form& OwnerForm() override { return *this; }
    const std::string& Name() const { return name_; }
    QWidget* Window() const;

    // Loads the form when it is not loaded (runs Form_Load).
    void Load();
    bool Loaded() const { return loaded_; }
    // Shows the form; a modal show returns when the form is hidden or unloaded.
    void Show(int mode = vbModeless);
    void Hide();
    // Unloads the form from code; false when QueryUnload or Unload cancelled it.
    bool Unload();
    // True after the form was unloaded (it comes back freshly loaded through its FormSlot).
    bool WasUnloaded() const { return unloaded_; }
    bool Visible() const;

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    Color BackColor() const { return back_; }
    void SetBackColor(Color color);
    FontSpec Font() const { return font_; }
    void SetFont(const FontSpec& font);

    // Outer place and size of the window in twips.
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void SetLeft(double twips);
    void SetTop(double twips);
    void SetWidth(double twips);
    void SetHeight(double twips);
    void Move(double left, double top, double width, double height);
    // The inner area (below the menu bar) in the canvas's scale: twips until a drawing sets another.
    double ScaleWidth() const;
    double ScaleHeight() const;
    // The drawing on the inner area, beneath the controls (Scale, Line, Print, Cls, AutoRedraw, ...).
    // The form's back colour and font carry over to it; a new back colour clears it.
    PictureCanvas& Canvas() const;
    // The picture at the top left of the inner area; as for picture boxes, a missing file leaves it.
    bool LoadPicture(const std::string& path);
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return Canvas().Picture(); }

    void SetMousePointer(int shape);
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool on) { keyPreview_ = on; }
    // Normal, minimised or maximised: a maximised window fills the screen's work area (where no task bar or panel
    // lies), its frame included; back to normal it takes the place and size it had before.
    int WindowState() const;
    void SetWindowState(int state);
    // What the Escape key does in the window, as the original's cancel button: a key that a control's handler
    // takes (sets to 0) or that the control itself uses (a list's open drop-down) does not reach it.
    void SetEscape(std::function<void()> action) { escape_ = std::move(action); }
    // Minimise and maximise buttons of the title bar (the border can always be dragged).
    void SetTitleButtons(bool minButton, bool maxButton);

    // The menu bar, made on first use by the form's menus.
    QMenuBar* MenuBar();

    // The control of the form with that name; nothing when it has none.
    Control* FindControl(const std::string& name) const;

    // Keeps the form from being released while one of its handlers runs.
    class HandlerScope {
    public:
        explicit HandlerScope(Form& form) : form_(form) { ++form_.busy_; }
        ~HandlerScope() { --form_.busy_; }
        HandlerScope(const HandlerScope&) = delete;
        HandlerScope& operator=(const HandlerScope&) = delete;

    private:
        Form& form_;
    };
    bool Busy() const { return busy_ > 0; }

    // Form events (the handlers of a derived form). Form_Paint runs before the inner area is shown when
    // the canvas's AutoRedraw is off; the mouse positions are in the canvas's scale.
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Resize() {}
    virtual void Form_Paint() {}
    virtual void Form_QueryUnload(int& /*Cancel*/, int /*UnloadMode*/) {}
    virtual void Form_Unload(int& /*Cancel*/) {}
    virtual void Form_KeyDown(int& /*KeyCode*/, int /*Shift*/) {}
    virtual void Form_KeyUp(int& /*KeyCode*/, int /*Shift*/) {}
    virtual void Form_KeyPress(int& /*KeyAscii*/) {}
    virtual void Form_Click() {}
    virtual void Form_MouseDown(int /*Button*/, int /*Shift*/, double /*X*/, double /*Y*/) {}
    virtual void Form_MouseMove(int /*Button*/, int /*Shift*/, double /*X*/, double /*Y*/) {}
    virtual void Form_MouseUp(int /*Button*/, int /*Shift*/, double /*X*/, double /*Y*/) {}

private:
    friend class detail::FormWindow;
    friend class Control;
    friend class detail::FormClient;
    friend void End();
    bool UnloadFor(int mode);
    void Conceal();  // hides without events and ends a modal show
    void Activate();
    void LayOut();
    QMargins Frame() const;
    QRect Outer() const;
    void MoveFrame(int x, int y);
    void FramedSoon();
    void KeepFrameOnScreen();

    std::string name_;
    std::vector<Control*> controls_;  // every control of the form, in the order they were made
    QPointer<detail::FormWindow> window_;
    QWidget* client_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QEventLoop* modalLoop_ = nullptr;
    bool framing_ = true;                  // the frame's place is to be settled once the system has framed the window
    std::optional<QPoint> framePosition_;  // where the code put the frame before that
    std::function<void()> escape_;
    bool loaded_ = false;
    bool unloaded_ = false;
    bool keyPreview_ = false;
    int busy_ = 0;
    Color back_ = draw::vbButtonFace;
    FontSpec font_;
};

// Releases forms that were unloaded once no handler of theirs runs any more.
namespace detail {
void Retire(std::unique_ptr<Form> form);
// Every form that exists, in the order they were made.
const std::vector<Form*>& AllForms();

// A program-wide holder of a form. When the application object ends, every holder releases its form
// and every form still held elsewhere loses its window, so no window outlives the toolkit.
class FormHolder {
public:
    FormHolder();
    virtual ~FormHolder();
    FormHolder(const FormHolder&) = delete;
    FormHolder& operator=(const FormHolder&) = delete;
    virtual void Release() = 0;
};
}  // namespace detail

// The program-wide instance of a form: made and loaded on first use, and made afresh (design values)
// after it was unloaded, as the original's forms are.
template <class T>
class FormSlot : detail::FormHolder {
public:
    T& Get() {
        if (form_ && form_->WasUnloaded()) detail::Retire(std::move(form_));
        if (!form_) form_ = std::make_unique<T>();
        form_->Load();
        return *form_;
    }
    T& operator*() { return Get(); }
    T* operator->() { return &Get(); }
    bool Loaded() const { return form_ && form_->Loaded(); }

private:
    void Release() override { form_.reset(); }
    std::unique_ptr<T> form_;
};

// Unloads a form from code (the original's Unload statement).
inline bool Unload(Form& form) { return form.Unload(); }

}  // namespace ui
