// Help topics of controls. F1 in a window asks the help viewer for the topic of the focused
// control, or of its nearest parent that has one, up to the window itself.
#pragma once

class QWidget;

// The topic of the main window, its commands and the dialogs they open.
inline constexpr int MainHelpContext = 10;
// The "Анализ" menu: the master, its time per move and the analysis panel.
inline constexpr int AnalysisHelpContext = 130;

void SetHelpContext(QWidget* widget, int context);

// The topic of widget or of its nearest parent with one; 0 when there is none.
int HelpContextOf(const QWidget* widget);
// The topic of the control that has the focus in window, or of the window itself.
int FocusedHelpContext(const QWidget* window);

// Makes F1 in window open the topic of whichever control has the focus.
void InstallContextHelp(QWidget* window);
