package com.velmora.jvnative.dialog;

import java.util.HashMap;
import java.util.Map;

/**
 * The native dialogs' Java side, called by the game's native code (framework/ui/dialog). Each
 * show answers a new id at once; the player's answer comes later, from any thread, through
 * {@link #nativeSendMessage} as ("JVDialogManager", "OnSubmit" or "OnCancel", the id). Drawing
 * is left to a {@link Presenter}: the activity installs one at start, e.g.
 * {@code JVDialogManager.setPresenter(new AlertDialogPresenter(this))}. Without one a dialog
 * can't be shown and its show answers -1.
 */
public final class JVDialogManager {
    /** Draws and removes dialogs; answers through {@link JVDialogManager#answer}. */
    public interface Presenter {
        /** {@code ok} and {@code close} are null for buttons the dialog does not have. */
        void show(int id, String title, String message, String ok, String close);

        void dismiss(int id);
    }

    private static final String OBJECT_NAME = "JVDialogManager";
    private static final Object LOCK = new Object();
    private static Presenter presenter;
    private static int nextId = 1;
    private static final Map<Integer, Boolean> open = new HashMap<>();

    private JVDialogManager() {}

    public static void setPresenter(Presenter p) {
        synchronized (LOCK) {
            presenter = p;
        }
    }

    public static int JVShowDialog(String title, String msg) {
        return show(title, msg, null, null);
    }

    public static int JVShowDialogClose(String title, String msg, String close) {
        return show(title, msg, null, close);
    }

    public static int JVShowDialogOK(String title, String msg, String ok, String close) {
        return show(title, msg, ok, close);
    }

    /** Removes the dialog without an answer: the native side answers it as closed itself. */
    public static void JVDissmissDialog(int id) {
        Presenter p;
        synchronized (LOCK) {
            if (open.remove(id) == null) return;
            p = presenter;
        }
        if (p != null) p.dismiss(id);
    }

    /** The player's answer to a dialog: {@code ok} for its OK button, else closed. Any thread. */
    public static void answer(int id, boolean ok) {
        synchronized (LOCK) {
            if (open.remove(id) == null) return;  // answered or dismissed already
        }
        nativeSendMessage(OBJECT_NAME, ok ? "OnSubmit" : "OnCancel", Integer.toString(id));
    }

    private static int show(String title, String msg, String ok, String close) {
        Presenter p;
        int id;
        synchronized (LOCK) {
            p = presenter;
            if (p == null) return -1;
            id = nextId++;
            open.put(id, Boolean.TRUE);
        }
        p.show(id, title, msg, ok, close);
        return id;
    }

    private static native void nativeSendMessage(String objectName, String method, String argument);
}
