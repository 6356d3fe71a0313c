package com.lockwyn.test;

import com.velmora.jvnative.dialog.JVDialogManager;

/** Stands in for the activity's dialogs in the JVM tests: records what is shown, answers on demand. */
public final class RecordingPresenter implements JVDialogManager.Presenter {
    private static final RecordingPresenter INSTANCE = new RecordingPresenter();
    private static String lastTitle = "";
    private static String lastButtons = "";
    private static int dismissed = -1;

    public static void install() {
        lastTitle = "";
        lastButtons = "";
        dismissed = -1;
        JVDialogManager.setPresenter(INSTANCE);
    }

    public static void uninstall() {
        JVDialogManager.setPresenter(null);
    }

    public static String lastTitle() {
        return lastTitle;
    }

    public static int lastTitleCodePoints() {
        return lastTitle.codePointCount(0, lastTitle.length());
    }

    public static String lastButtons() {
        return lastButtons;
    }

    public static int dismissed() {
        return dismissed;
    }

    /** The player presses a button, on a thread of the UI's own, as on a device. */
    public static void press(int id, boolean ok) throws InterruptedException {
        Thread ui = new Thread(() -> JVDialogManager.answer(id, ok), "dialog-ui");
        ui.start();
        ui.join();
    }

    @Override
    public void show(int id, String title, String message, String ok, String close) {
        lastTitle = title;
        lastButtons = (ok == null ? "-" : ok) + "|" + (close == null ? "-" : close);
    }

    @Override
    public void dismiss(int id) {
        dismissed = id;
    }
}
