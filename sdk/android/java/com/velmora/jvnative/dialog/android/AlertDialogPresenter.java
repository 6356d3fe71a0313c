package com.velmora.jvnative.dialog.android;

import android.app.Activity;
import android.app.AlertDialog;
import android.util.SparseArray;

import com.velmora.jvnative.dialog.JVDialogManager;

/** Draws the native dialogs as the platform's alert dialogs, on the activity's UI thread. */
public final class AlertDialogPresenter implements JVDialogManager.Presenter {
    private final Activity activity;
    private final SparseArray<AlertDialog> shown = new SparseArray<>();

    public AlertDialogPresenter(Activity activity) {
        this.activity = activity;
    }

    @Override
    public void show(final int id, final String title, final String message, final String ok, final String close) {
        activity.runOnUiThread(() -> {
            AlertDialog.Builder b = new AlertDialog.Builder(activity).setTitle(title).setMessage(message).setCancelable(false);
            if (ok != null) b.setPositiveButton(ok, (d, which) -> JVDialogManager.answer(id, true));
            if (close != null) b.setNegativeButton(close, (d, which) -> JVDialogManager.answer(id, false));
            AlertDialog dialog = b.create();
            dialog.setOnDismissListener(d -> shown.remove(id));
            shown.put(id, dialog);
            dialog.show();
        });
    }

    @Override
    public void dismiss(final int id) {
        activity.runOnUiThread(() -> {
            AlertDialog dialog = shown.get(id);
            if (dialog != null) dialog.dismiss();
        });
    }
}
