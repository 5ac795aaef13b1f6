#pragma once
// The program's one tip window, which shows the hint pages wherever a window asks for one;
// made on first use and owned by the application object.
class THTMLTipWnd;

THTMLTipWnd* HTMLTipWnd();
