#include "form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "platform/ui/application.h"
#include "platform/ui/control.h"
#include "platform/ui/keys.h"
#include "platform/ui/modal.h"
#include "platform/ui/surface_widget.h"
#include "platform/ui/twips.h"

namespace ui {

namespace {
std::vector<Form*>& Registry() {
    static std::vector<Form*> forms;
    return forms;
}
std::vector<std::unique_ptr<Form>>& Retired() {
    static std::vector<std::unique_ptr<Form>> forms;
    return forms;
}
std::vector<detail::FormHolder*>& Holders() {
    static std::vector<detail::FormHolder*> holders;
    return holders;
}
// The form that was activated last: the one a modal window closes over.
Form* g_active = nullptr;
bool g_releaseOnAppEnd = false;

// Runs while the application object ends: forms go with it, not at the program's static clean-up.
void ReleaseAllForms() {
    g_releaseOnAppEnd = false;
    for (detail::FormHolder* holder : Holders()) holder->Release();
    Retired().clear();
    for (Form* form : Registry()) delete form->Window();
}

void CollectRetired() {
    auto& retired = Retired();
    retired.erase(std::remove_if(retired.begin(), retired.end(), [](const auto& f) { return !f->Busy(); }),
                  retired.end());
}

bool ControlHasFocus(QWidget* window) {
    QWidget* focus = QApplication::focusWidget();
    return focus && focus != window && window->isAncestorOf(focus);
}
}  // namespace

namespace detail {

void Retire(std::unique_ptr<Form> form) {
    Retired().push_back(std::move(form));
    CollectRetired();
    if (!Retired().empty() && QCoreApplication::instance()) QTimer::singleShot(0, &CollectRetired);
}

const std::vector<Form*>& AllForms() { return Registry(); }

FormHolder::FormHolder() { Holders().push_back(this); }

FormHolder::~FormHolder() {
    auto& holders = Holders();
    holders.erase(std::remove(holders.begin(), holders.end(), this), holders.end());
}

// The form's window: resizing lays out menu bar and client area, closing by hand unloads.
class FormWindow : public QWidget {
public:
    explicit FormWindow(Form& form) : form_(form) {}

protected:
    void resizeEvent(QResizeEvent*) override {
        form_.LayOut();
        if (!form_.loaded_) return;
        Form::HandlerScope scope(form_);
        form_.Form_Resize();
    }
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        if (!EndRequested()) form_.UnloadFor(vbFormControlMenu);
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape && form_.escape_ && form_.loaded_) {
            Form::HandlerScope scope(form_);
            const std::function<void()> escape = form_.escape_;
            escape();
            return;
        }
        Key(event, true);
    }
    void keyReleaseEvent(QKeyEvent* event) override { Key(event, false); }

private:
    // Keys reach the form itself when none of its controls has the focus (else through KeyPreview).
    void Key(QKeyEvent* event, bool press) {
        if (ControlHasFocus(this) || !form_.loaded_) return;
        Form::HandlerScope scope(form_);
        int code = KeyCodeFromQt(event->key());
        const int shift = ShiftFromQt(event->modifiers());
        if (!press) {
            if (code) form_.Form_KeyUp(code, shift);
            return;
        }
        if (code) form_.Form_KeyDown(code, shift);
        if (int ascii = CharCodeOf(*event); ascii >= 0) form_.Form_KeyPress(ascii);
    }
    Form& form_;
};

// The inner area of the window: the form's drawing, Paint and the form's own mouse events.
class FormClient : public QWidget {
public:
    FormClient(Form& form, QWidget* parent) : QWidget(parent), form_(form) {
        setMouseTracking(true);
        canvas.SetChangeHandler([this] {
            if (!painting_) update();
        });
    }
    PictureCanvas canvas;

protected:
    void paintEvent(QPaintEvent*) override {
        form_.FramedSoon();
        canvas.Fit(size());
        ShowCanvas(*this, rect(), canvas, [this] {
            if (!form_.Loaded()) return;
            Form::HandlerScope scope(form_);
            form_.Form_Paint();
        }, painting_);
    }
    void mousePressEvent(QMouseEvent* e) override { Mouse(e, 0); }
    void mouseMoveEvent(QMouseEvent* e) override { Mouse(e, 1); }
    void mouseReleaseEvent(QMouseEvent* e) override { Mouse(e, 2); }

private:
    void Mouse(QMouseEvent* e, int kind) {
        if (!form_.Loaded()) return;
        Form::HandlerScope scope(form_);
        const QPointF at = canvas.ToUser(e->position());
        const double x = at.x(), y = at.y();
        const int shift = ShiftFromQt(e->modifiers());
        const int button = kind == 1 ? static_cast<int>(e->buttons() & 7) : static_cast<int>(e->button() & 7);
        if (kind == 0) {
            if (e->button() == Qt::LeftButton) pressed_ = true;
            form_.Form_MouseDown(button, shift, x, y);
        }
        if (kind == 1) form_.Form_MouseMove(button, shift, x, y);
        if (kind == 2) {
            // A click on the window: pressed and released on the window itself.
            const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
            if (e->button() == Qt::LeftButton) pressed_ = false;
            form_.Form_MouseUp(button, shift, x, y);
            if (click) form_.Form_Click();
        }
    }
    Form& form_;
    bool painting_ = false;
    bool pressed_ = false;
};

}  // namespace detail

Form::Form(std::string name) : name_(std::move(name)) {
    window_ = new detail::FormWindow(*this);
    window_->setObjectName(QString::fromStdString(name_));
    window_->setWindowTitle(QString::fromStdString(name_));
    client_ = new detail::FormClient(*this, window_);
    window_->resize(320, 240);
    LayOut();
    SetBackColor(back_);
    SetFont(font_);
    Registry().push_back(this);
    if (!g_releaseOnAppEnd) qAddPostRoutine(&ReleaseAllForms);
    g_releaseOnAppEnd = true;
}

Control* Form::FindControl(const std::string& name) const {
    const auto it =
        std::find_if(controls_.begin(), controls_.end(), [&](const Control* c) { return c->Name() == name; });
    return it == controls_.end() ? nullptr : *it;
}

Form::~Form() {
    if (g_active == this) g_active = nullptr;
    auto& forms = Registry();
    forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
    delete window_.data();
}

QWidget* Form::ClientWidget() const { return client_; }
QWidget* Form::Window() const { return window_; }

void Form::Load() {
    if (loaded_ || EndRequested()) return;
    loaded_ = true;
    unloaded_ = false;
    HandlerScope scope(*this);
    Form_Load();
}

void Form::Activate() {
    g_active = this;
    HandlerScope scope(*this);
    Form_Activate();
}

void Form::Show(int mode) {
    if (EndRequested()) return;
    HandlerScope scope(*this);
    Load();
    if (!loaded_) return;
    const bool wasHidden = window_->isHidden();
    if (mode != vbModal) {
        window_->show();
        if (wasHidden) Activate();
        return;
    }
    Form* over = g_active;
    window_->setWindowModality(Qt::ApplicationModal);
    window_->show();
    if (wasHidden) Activate();
    QEventLoop loop;
    modalLoop_ = &loop;
    if (const ModalHook& hook = CurrentModalHook()) {
        if (loaded_ && Visible()) hook(ModalEvent{nullptr, this});
        if (loaded_ && Visible()) Conceal();  // the hook left it open: the modal show ends anyway
    } else if (loaded_ && Visible()) {
        loop.exec();
    }
    modalLoop_ = nullptr;
    window_->setWindowModality(Qt::NonModal);
    if (over && over != this && !EndRequested() && over->loaded_ && over->Visible()) over->Activate();
}

void Form::Conceal() {
    window_->hide();
    if (modalLoop_) modalLoop_->quit();
}

void Form::Hide() { Conceal(); }

bool Form::Visible() const { return window_ && !window_->isHidden(); }

bool Form::Unload() { return UnloadFor(vbFormCode); }

bool Form::UnloadFor(int mode) {
    if (!loaded_) return true;
    HandlerScope scope(*this);
    int cancel = 0;
    Form_QueryUnload(cancel, mode);
    if (cancel) return false;
    Form_Unload(cancel);
    if (cancel) return false;
    loaded_ = false;
    unloaded_ = true;
    if (g_active == this) g_active = nullptr;
    Conceal();
    return true;
}

std::string Form::Caption() const { return window_->windowTitle().toStdString(); }
void Form::SetCaption(const std::string& caption) { window_->setWindowTitle(QString::fromStdString(caption)); }

void Form::SetBackColor(Color color) {
    back_ = color;
    Canvas().SetBackground(color);
}

void Form::SetFont(const FontSpec& font) {
    font_ = font;
    window_->setFont(draw::ToQFont(font));
    Canvas().TakeFont(font);
}

PictureCanvas& Form::Canvas() const {
    auto& canvas = static_cast<detail::FormClient*>(client_)->canvas;
    canvas.Fit(client_->size());
    return canvas;
}

bool Form::LoadPicture(const std::string& path) { return Canvas().LoadPicture(path); }

void Form::SetPicture(const QImage& picture) { Canvas().SetPicture(picture); }

// The window's frame as the system drew it; none before it framed the window.
QMargins Form::Frame() const {
    const QWindow* handle = window_->windowHandle();
    return handle && !window_->isHidden() ? handle->frameMargins() : QMargins();
}

QRect Form::Outer() const { return window_->geometry().marginsAdded(Frame()); }

double Form::Left() const { return PixelsToTwips(Outer().x()); }
double Form::Top() const { return PixelsToTwips(Outer().y()); }
double Form::Width() const { return PixelsToTwips(Outer().width()); }
double Form::Height() const { return PixelsToTwips(Outer().height()); }

void Form::SetLeft(double twips) { MoveFrame(TwipsToPixels(twips), Outer().y()); }
void Form::SetTop(double twips) { MoveFrame(Outer().x(), TwipsToPixels(twips)); }

// Until the system has put its frame round the window, the place asked for puts the inner area there and the
// title bar above it: the frame goes to its place once it is there (KeepFrameOnScreen).
void Form::MoveFrame(int x, int y) {
    const QMargins frame = Frame();
    if (frame.isNull()) {
        framePosition_ = QPoint(x, y);
        window_->move(x, y);
        return;
    }
    window_->setGeometry(QRect(QPoint(x + frame.left(), y + frame.top()), window_->size()));
}

// The window is shown: once the painting is done, its frame is looked at.
void Form::FramedSoon() {
    if (framing_) QTimer::singleShot(0, window_, [this] { KeepFrameOnScreen(); });
}

// When the system has framed the window, the frame goes to the place asked for, and the frame does not push the
// window off the screen's work area (where no task bar or panel lies): a window that fits the work area is fitted
// into it with its frame, and the title bar of one that does not stays at its top.
void Form::KeepFrameOnScreen() {
    const QWindow* handle = window_->windowHandle();
    const QMargins frame = Frame();
    if (!framing_ || frame.isNull() || !handle->screen()) return;
    framing_ = false;
    if (window_->isMaximized() || window_->isFullScreen()) return;
    const QRect work = handle->screen()->availableGeometry();
    const QSize fits = work.size().shrunkBy(frame);
    QSize inner = window_->size();
    if (inner.width() <= work.width()) inner.setWidth(std::min(inner.width(), fits.width()));
    if (inner.height() <= work.height()) inner.setHeight(std::min(inner.height(), fits.height()));
    QRect outer(framePosition_.value_or(Outer().topLeft()), inner.grownBy(frame));
    framePosition_.reset();
    if (outer.width() <= work.width())
        outer.moveLeft(std::clamp(outer.left(), work.left(), work.left() + work.width() - outer.width()));
    outer.moveTop(outer.height() <= work.height()
                      ? std::clamp(outer.top(), work.top(), work.top() + work.height() - outer.height())
                      : work.top());
    if (outer != Outer()) window_->setGeometry(outer.marginsRemoved(frame));
}

void Form::SetWidth(double twips) {
    const QMargins frame = Frame();
    window_->resize(std::max(1, TwipsToPixels(twips) - frame.left() - frame.right()), window_->height());
    LayOut();
}

void Form::SetHeight(double twips) {
    const QMargins frame = Frame();
    window_->resize(window_->width(), std::max(1, TwipsToPixels(twips) - frame.top() - frame.bottom()));
    LayOut();
}

void Form::Move(double left, double top, double width, double height) {
    SetWidth(width);
    SetHeight(height);
    MoveFrame(TwipsToPixels(left), TwipsToPixels(top));
}

double Form::ScaleWidth() const { return Canvas().ScaleWidth(); }
double Form::ScaleHeight() const { return Canvas().ScaleHeight(); }

void Form::SetMousePointer(int shape) {
    if (shape == vbHourglass)
        window_->setCursor(Qt::WaitCursor);
    else
        window_->unsetCursor();
}

int Form::WindowState() const {
    if (window_->windowState() & Qt::WindowMinimized) return vbMinimized;
    return window_->windowState() & Qt::WindowMaximized ? vbMaximized : vbNormal;
}

void Form::SetWindowState(int state) {
    switch (state) {
    case vbNormal: window_->setWindowState(Qt::WindowNoState); break;
    case vbMinimized: window_->setWindowState(Qt::WindowMinimized); break;
    case vbMaximized: window_->setWindowState(Qt::WindowMaximized); break;
    default: break;
    }
}

void Form::SetTitleButtons(bool minButton, bool maxButton) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint;
    if (minButton) flags |= Qt::WindowMinimizeButtonHint;
    if (maxButton) flags |= Qt::WindowMaximizeButtonHint;
    const bool shown = Visible();
    window_->setWindowFlags(flags);
    if (shown) window_->show();
}

QMenuBar* Form::MenuBar() {
    if (!menuBar_) {
        menuBar_ = new QMenuBar(window_);
        menuBar_->show();
        LayOut();
    }
    return menuBar_;
}

void Form::LayOut() {
    const int bar = menuBar_ && !menuBar_->isHidden() ? menuBar_->sizeHint().height() : 0;
    if (menuBar_) menuBar_->setGeometry(0, 0, window_->width(), bar);
    client_->setGeometry(0, bar, window_->width(), std::max(0, window_->height() - bar));
}

}  // namespace ui
